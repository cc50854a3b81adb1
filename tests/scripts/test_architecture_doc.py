#!/usr/bin/env python3
"""The architecture guide names what exists and shows the libraries as the build declares them."""

import os
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
GUIDE = os.path.join(ROOT, 'docs', 'architecture.md')
PICTURE = os.path.join(ROOT, 'docs', 'architecture.svg')
sys.path.insert(0, os.path.join(ROOT, 'scripts'))
import check_layers  # noqa: E402

SVG = '{http://www.w3.org/2000/svg}'
# | `folder/` | `tavrin_x`[, more] | holds | uses |
TABLE_ROW = re.compile(r'^\| `([\w/]+)/` \| `(tavrin_\w+)`[^|]*\|[^|]*\| ([^|]*) \|$', re.M)


def source_text():
    parts = []
    for directory, _, files in os.walk(os.path.join(ROOT, 'src')):
        for name in files:
            if name.endswith(('.h', '.cpp')):
                with open(os.path.join(directory, name), encoding='utf-8', errors='replace') as f:
                    parts.append(f.read())
    return '\n'.join(parts)


def read_guide():
    with open(GUIDE, encoding='utf-8') as f:
        return f.read()


def picture_graph(path):
    """{node: its label} and {(from, to)} of a picture Graphviz drew as SVG."""
    nodes, edges = {}, set()
    for group in ElementTree.parse(path).iter(SVG + 'g'):
        title = group.findtext(SVG + 'title')
        if group.get('class') == 'node':
            nodes[title] = ' '.join(text.text or '' for text in group.iter(SVG + 'text'))
        elif group.get('class') == 'edge':
            edges.add(tuple(title.split('->')))
    return nodes, edges


def stale_parts(nodes, edges, graph):
    """What the picture shows differently from the declared graph; empty when it is current."""
    expected_nodes = {target: folder[len('src/'):] for target, folder in graph.folders.items()}
    expected_edges = {(target, used) for target in graph.uses for used in graph.uses[target]}
    faults = ['library %s (%s) is not drawn' % (t, f)
              for t, f in sorted(expected_nodes.items()) if t not in nodes]
    faults += ['%s is drawn but is no library' % t for t in sorted(set(nodes) - set(expected_nodes))]
    faults += ['%s is labelled "%s", not "%s"' % (t, nodes[t], f)
               for t, f in sorted(expected_nodes.items()) if t in nodes and nodes[t] != f]
    faults += ['use %s -> %s is not drawn' % edge for edge in sorted(expected_edges - edges)]
    faults += ['use %s -> %s is drawn but not declared' % edge for edge in sorted(edges - expected_edges)]
    return faults


class TestArchitectureGuide(unittest.TestCase):
    def test_named_functions_exist(self):
        guide = read_guide()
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
        guide = read_guide()
        for header in re.findall(r'`([\w/]+\.h)`', guide):
            self.assertTrue(os.path.exists(os.path.join(ROOT, 'src', header)), header)
        for folder in re.findall(r'`([\w/]+/)`', guide):
            self.assertTrue(os.path.isdir(os.path.join(ROOT, 'src', folder))
                            or os.path.isdir(os.path.join(ROOT, folder)), folder)


class TestLibraryGraph(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.graph = check_layers.load_graph(ROOT)

    def test_picture_shows_the_declared_graph(self):
        self.assertIn('](architecture.svg)', read_guide())
        nodes, edges = picture_graph(PICTURE)
        self.assertEqual(stale_parts(nodes, edges, self.graph), [],
                         'docs/architecture.svg is stale: run scripts/architecture_graph.py')

    def test_stale_picture_is_caught(self):
        nodes, edges = picture_graph(PICTURE)
        grown = check_layers.Graph(ROOT, dict(self.graph.folders, tavrin_flipchart='src/formats/flipchart'),
                                   {target: dict(uses) for target, uses in self.graph.uses.items()})
        grown.uses['tavrin_flipchart'] = {'tavrin_storage': 'PUBLIC'}
        grown.uses['tavrin_board'].pop('tavrin_media')
        grown.folders['tavrin_pages'] = 'src/pagelist'
        self.assertEqual(stale_parts(nodes, edges, grown), [
            'library tavrin_flipchart (formats/flipchart) is not drawn',
            'tavrin_pages is labelled "pages", not "pagelist"',
            'use tavrin_flipchart -> tavrin_storage is not drawn',
            'use tavrin_board -> tavrin_media is drawn but not declared'])

    def test_table_lists_each_library_bottom_up_with_its_uses(self):
        rows = TABLE_ROW.findall(read_guide())
        folders = {target: folder[len('src/'):] for target, folder in self.graph.folders.items()}
        self.assertEqual(sorted((folder, target) for folder, target, _ in rows),
                         sorted((folder, target) for target, folder in folders.items()))
        listed = set()
        for folder, target, uses in rows:
            with self.subTest(folder):
                named = set(re.findall(r'`([\w/]+)`', uses))
                self.assertEqual(named, {folders[used] for used in self.graph.uses[target]})
                # Bottom up: every use is a row further up.
                self.assertEqual(named - listed, set())
                listed.add(folder)


if __name__ == '__main__':
    unittest.main()
