#!/usr/bin/env python3
"""Every function and class the architecture guide names exists in src/."""

import os
import re
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
GUIDE = os.path.join(ROOT, 'docs', 'architecture.md')


def source_text():
    parts = []
    for directory, _, files in os.walk(os.path.join(ROOT, 'src')):
        for name in files:
            if name.endswith(('.h', '.cpp')):
                with open(os.path.join(directory, name), encoding='utf-8', errors='replace') as f:
                    parts.append(f.read())
    return '\n'.join(parts)


class TestArchitectureGuide(unittest.TestCase):
    def test_named_functions_exist(self):
        with open(GUIDE, encoding='utf-8') as f:
            guide = f.read()
        names = set(re.findall(r'`([A-Za-z_]\w*)::(\w+)(?:\(\))?`', guide))
        self.assertGreater(len(names), 20)
        source = source_text()
        missing = []
        for cls, member in sorted(names):
            if cls == 'ToolSelection' and member.startswith('T_'):
                if not re.search(r'\b%s\b' % member, source):
                    missing.append('%s::%s' % (cls, member))
                continue
            # A definition "Class::member(" in a source, or a signal declared in the class.
            defined = re.search(r'\b%s::%s\s*\(' % (cls, member), source)
            declared = any(re.search(r'\b%s\s*\(' % member, body) for body in
                           re.findall(r'class %s\b[^;{]*\{(.*?)\n\};' % cls, source, re.S))
            if not (defined or declared):
                missing.append('%s::%s' % (cls, member))
        self.assertEqual(missing, [])

    def test_named_classes_and_files_exist(self):
        with open(GUIDE, encoding='utf-8') as f:
            guide = f.read()
        for header in re.findall(r'`([\w/]+\.h)`', guide):
            self.assertTrue(os.path.exists(os.path.join(ROOT, 'src', header)), header)
        rows = re.findall(r'^\| `([\w/]+)/` \| `tavrin_', guide, re.M)
        for folder in rows:
            self.assertTrue(os.path.isdir(os.path.join(ROOT, 'src', folder)), folder)
        # Every layer of the build has its row, in the build's order.
        with open(os.path.join(ROOT, 'src', 'CMakeLists.txt'), encoding='utf-8') as f:
            layers = re.findall(r'^add_subdirectory\(\s*([^)\s]+)\s*\)', f.read(), re.M)
        self.assertEqual(rows, layers)


if __name__ == '__main__':
    unittest.main()
