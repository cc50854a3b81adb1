#!/usr/bin/env python3
"""Fails when a text of the interface has no finished translation or a translation breaks it.

The texts marked for translation in src/ are collected by running lupdate over src/ into
scratch copies of assets/translations/ulvek_*.ts, so a text added to the code since the files
were last refreshed shows up as unfinished. Every message of the checked languages must then
carry a finished translation (every plural form of a %n message) that keeps the placeholders
of its source: %1..%99 and %n, & accelerators, line feeds, HTML tags and the spaces around
the text. French puts a no-break space (U+00A0 or U+202F) before : ; ! and ?, so that a
wrapped line never starts with the mark: a plain space there is a fault. ulvek_en.ts is the
identity and is not checked.

Usage: check_translations.py [--lupdate PATH] [--no-lupdate] [PROJECT_DIR]
Exit status 0 when every text is translated, 1 with one line per fault, 2 when lupdate fails.
"""

import argparse
import collections
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ('pl', 'fr', 'de', 'nl', 'ar')
ARG = re.compile(r'%(?:L?[1-9][0-9]?|n)')
TAG = re.compile(r'</?\s*([A-Za-z][A-Za-z0-9]*)')
# The marks French sets apart by a space, which must not break before them.
FRENCH_BREAK_BEFORE_MARK = re.compile(r'[ \t\n]+[:;!?]')


def placeholders(text):
    """What a translation has to keep of its source, as a comparable multiset."""
    found = collections.Counter(ARG.findall(text))
    found.update('<%s>' % name.lower() for name in TAG.findall(text))
    found['&'] = text.replace('&&', '').count('&')
    found['&&'] = text.count('&&')
    found['\\n'] = text.count('\n')
    found['lead'] = len(text) - len(text.lstrip(' '))
    found['trail'] = len(text) - len(text.rstrip(' '))
    return found


def describe(before, after):
    parts = []
    for key in sorted(set(before) | set(after)):
        if before[key] != after[key]:
            parts.append('%s %d in the source, %d here' % (key, before[key], after[key]))
    return '; '.join(parts)


def check_file(path, language):
    """One line per fault of one .ts file."""
    faults = []
    root = ET.parse(path).getroot()
    for context in root.iter('context'):
        name = context.findtext('name', '')
        for message in context.iter('message'):
            source = message.findtext('source', '')
            where = '%s: %s: "%s"' % (language, name, source.replace('\n', '\\n'))
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'unfinished'
            if kind in ('obsolete', 'vanished'):
                continue
            if kind == 'unfinished':
                faults.append('%s: not translated' % where)
                continue
            if message.get('numerus') == 'yes':
                forms = [form.text or '' for form in translation.iter('numerusform')]
            else:
                forms = [translation.text or '']
            if not forms or any(not form for form in forms):
                faults.append('%s: empty translation' % where)
                continue
            expected = placeholders(source)
            numerus = message.get('numerus') == 'yes'
            if language == 'fr' and any(FRENCH_BREAK_BEFORE_MARK.search(f) for f in forms):
                faults.append('%s: a plain space before : ; ! or ? (use U+00A0 or U+202F)' % where)
            for form in forms:
                got = placeholders(form)
                # A plural form may spell out its number ("one page") instead of showing %n,
                # as long as some form shows it.
                if numerus and any('%n' in other for other in forms):
                    got['%n'] = expected['%n']
                if got != expected:
                    faults.append('%s: placeholders differ (%s)' % (where, describe(expected, got)))
                    break
    return faults


def refresh(project, lupdate, scratch):
    """Copies the .ts files into scratch and brings them in step with src/."""
    copies = []
    for language in LANGUAGES:
        source = os.path.join(project, 'assets', 'translations', 'ulvek_%s.ts' % language)
        copy = os.path.join(scratch, os.path.basename(source))
        shutil.copyfile(source, copy)
        copies.append(copy)
    result = subprocess.run([lupdate, '-silent', '-no-obsolete', '-locations', 'none',
                             os.path.join(project, 'src'), '-ts'] + copies,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            universal_newlines=True)
    # lupdate leaves a file alone, and still succeeds, when it cannot tell its language.
    if result.returncode != 0 or "won't be updated" in result.stdout:
        raise RuntimeError(result.stdout)
    return copies


def main(argv=None):
    parser = argparse.ArgumentParser()
    parser.add_argument('project', nargs='?',
                        default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument('--lupdate', default=shutil.which('lupdate') or 'lupdate')
    parser.add_argument('--no-lupdate', action='store_true',
                        help='check the files as they are, without collecting the texts of src/')
    args = parser.parse_args(argv)

    with tempfile.TemporaryDirectory() as scratch:
        if args.no_lupdate:
            files = [os.path.join(args.project, 'assets', 'translations', 'ulvek_%s.ts' % lang)
                     for lang in LANGUAGES]
            files = [path for path in files if os.path.exists(path)]
        else:
            try:
                files = refresh(args.project, args.lupdate, scratch)
            except (OSError, RuntimeError) as error:
                print('lupdate failed: %s' % error, file=sys.stderr)
                return 2
        faults = []
        for path in files:
            language = re.sub(r'^ulvek_|\.ts$', '', os.path.basename(path))
            faults.extend(check_file(path, language))
    for fault in faults:
        print(fault)
    if faults:
        print('%d translation fault(s); run the tavrin_lupdate target, then translate the '
              'texts in assets/translations/' % len(faults), file=sys.stderr)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
