#!/usr/bin/env python3
"""The translation check passes on the project and fails on untranslated texts of src/ and on
translations that lose or change a placeholder of their source."""

import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
CHECK = os.path.join(ROOT, 'scripts', 'check_translations.py')
LUPDATE = os.environ.get('TAVRIN_LUPDATE') or shutil.which('lupdate') or 'lupdate'
LANGUAGES = ('pl', 'fr', 'de', 'nl', 'ar')


def run_check(root, *extra):
    result = subprocess.run([sys.executable, CHECK, '--lupdate', LUPDATE] + list(extra) + [root],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            universal_newlines=True)
    return result.returncode, result.stdout


def ts_file(language, messages):
    """A .ts file of one context; messages are (source, translation or None, numerus forms)."""
    body = ''
    for source, translation, forms in messages:
        escape = lambda t: t.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
        if forms:
            inner = ''.join('<numerusform>%s</numerusform>' % escape(f) for f in forms)
            body += ('<message numerus="yes"><source>%s</source><translation>%s</translation>'
                     '</message>\n' % (escape(source), inner))
        elif translation is None:
            body += ('<message><source>%s</source><translation type="unfinished"></translation>'
                     '</message>\n' % escape(source))
        else:
            body += ('<message><source>%s</source><translation>%s</translation></message>\n'
                     % (escape(source), escape(translation)))
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n'
            '<context><name>Bar</name>\n%s</context>\n</TS>\n' % (language, body))


class ProjectTranslations(unittest.TestCase):
    def test_every_text_of_src_is_translated(self):
        code, output = run_check(ROOT)
        self.assertEqual(code, 0, output)


class SmallProject(unittest.TestCase):
    """A project of one source file whose texts are all translated in every language."""

    SOURCE = textwrap.dedent('''\
        #include <QObject>
        class Bar : public QObject {
            Q_OBJECT
            void f() { tr("&Open %1"); tr("%n page(s)", nullptr, 2); }
        };
        ''')
    FORMS = {'pl': 3, 'ar': 6}

    def good(self, language):
        forms = self.FORMS.get(language, 2)
        return [('&Open %1', '&Ouvrir %1', None), ('%n page(s)', None, ['%n p'] * forms)]

    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        os.makedirs(os.path.join(self.root, 'src'))
        os.makedirs(os.path.join(self.root, 'assets', 'translations'))
        self.write_source(self.SOURCE)
        for language in LANGUAGES:
            self.write_ts(language, self.good(language))

    def write_source(self, text):
        with open(os.path.join(self.root, 'src', 'bar.cpp'), 'w') as out:
            out.write(text)

    def write_ts(self, language, messages):
        path = os.path.join(self.root, 'assets', 'translations', 'ulvek_%s.ts' % language)
        with open(path, 'w', encoding='utf-8') as out:
            out.write(ts_file(language, messages))

    def test_faults(self):
        cases = {
            'complete': (None, None, 0, []),
            'text new in the code': (self.SOURCE.replace('tr("&Open %1");',
                                                         'tr("&Open %1"); tr("Close");'),
                                     None, 1, ['de: Bar: "Close": not translated']),
            'lost argument': (None, ('fr', [('&Open %1', '&Ouvrir', None)] + self.good('fr')[1:]), 1,
                              ['fr: Bar: "&Open %1": placeholders differ (%1 1 in the source']),
            'lost accelerator': (None, ('pl', [('&Open %1', 'Otwórz %1', None)] + self.good('pl')[1:]),
                                 1, ['pl: Bar: "&Open %1": placeholders differ (& 1']),
            'unfinished': (None, ('ar', [('&Open %1', None, None)] + self.good('ar')[1:]), 1,
                           ['ar: Bar: "&Open %1": not translated']),
            'plural form without number': (None, ('nl', self.good('nl')[:1]
                                                  + [('%n page(s)', None, ['één pagina', "%n pagina's"])]),
                                           0, []),
            'French plain space before a colon': (
                    None, ('fr', [('&Open %1', '&Ouvrir : %1', None)] + self.good('fr')[1:]), 1,
                    ['fr: Bar: "&Open %1": a plain space before : ; ! or ?']),
            'French no-break spaces': (
                    None, ('fr', [('&Open %1', '&Ouvrir\u00a0: %1\u202f?', None)]
                           + self.good('fr')[1:]), 0, []),
            'plain space before a colon outside French': (
                    None, ('de', [('&Open %1', '&Öffnen : %1', None)] + self.good('de')[1:]), 0, []),
            'plural form loses number': (None, ('nl', self.good('nl')[:1]
                                                + [('%n page(s)', None, ['pagina', "pagina's"])]),
                                         1, ['nl: Bar: "%n page(s)": placeholders differ']),
        }
        for name, (source, ts, expected_code, expected_lines) in cases.items():
            with self.subTest(name):
                self.setUp()
                if source:
                    self.write_source(source)
                if ts:
                    self.write_ts(*ts)
                code, output = run_check(self.root)
                self.assertEqual(code, expected_code, output)
                for line in expected_lines:
                    self.assertIn(line, output)


if __name__ == '__main__':
    unittest.main()
