#!/usr/bin/env python3
"""Draws docs/architecture.svg: the project's libraries and the uses each declares.

The graph is the one scripts/check_layers.py checks, read from a scratch configuration of the
build; only the libraries under src/ are drawn, not Qt's or the system's. An arrow points from
a library to one it uses. A use that a longer road of arrows already gives is drawn grey, so
that the picture stays readable without leaving out what a CMakeLists declares. Libraries of a
group folder (formats/, ui/) are boxed together.

Usage: architecture_graph.py [--dot]
    Writes docs/architecture.svg with Graphviz dot; --dot prints the dot text instead.
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..'))
PICTURE = os.path.join(ROOT, 'docs', 'architecture.svg')
sys.path.insert(0, HERE)
import check_layers  # noqa: E402


def label(graph, target):
    """What the picture calls a library: its folder under src/."""
    return graph.folders[target][len('src/'):]


def implied(graph, target, used):
    """Whether target reaches used through another of its declared uses."""
    return any(used in graph.all_uses(other) for other in graph.uses[target] if other != used)


def dot_text(graph):
    lines = ['digraph libraries {',
             '    graph [rankdir=TB, ranksep=0.5, nodesep=0.25, fontname="Helvetica", fontsize=11];',
             '    node [shape=box, style="rounded,filled", fillcolor="#eef3fb", color="#5a78a8",'
             ' fontname="Helvetica", fontsize=11];',
             '    edge [color="#33415c", arrowsize=0.6];']
    groups = {}
    for target in graph.libraries():
        parts = label(graph, target).split('/')
        groups.setdefault(parts[0] if len(parts) > 1 else None, []).append(target)
    for group in sorted(groups, key=lambda g: (g is not None, g or '')):
        indent = '    '
        if group is not None:
            lines.append('    subgraph "cluster_%s" {' % group)
            lines.append('        label="%s/"; style="rounded,dashed"; color="#8a8a8a";' % group)
            indent = '        '
        for target in groups[group]:
            lines.append('%s"%s" [label="%s"];' % (indent, target, label(graph, target)))
        if group is not None:
            lines.append('    }')
    for target in graph.libraries():
        for used in sorted(graph.uses[target]):
            style = ' [color="#c4c9d2"]' if implied(graph, target, used) else ''
            lines.append('    "%s" -> "%s"%s;' % (target, used, style))
    lines.append('}')
    return '\n'.join(lines) + '\n'


def main(argv):
    try:
        graph = check_layers.load_graph(ROOT)
    except check_layers.CMakeFailed as failure:
        print(failure)
        return 2
    text = dot_text(graph)
    if '--dot' in argv[1:]:
        sys.stdout.write(text)
        return 0
    svg = subprocess.run(['dot', '-Tsvg'], input=text, stdout=subprocess.PIPE, check=True,
                         universal_newlines=True).stdout
    with open(PICTURE, 'w', encoding='utf-8') as f:
        f.write(svg)
    print('Wrote %s: %d libraries, %d uses' % (os.path.relpath(PICTURE, ROOT), len(graph.folders),
                                                 sum(len(u) for u in graph.uses.values())))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
