#!/usr/bin/env python3
"""Fails when a library includes a header of a library it has not declared that it uses.

Every library of the project is a CMake target defined in a folder under src/, and its
target_link_libraries() are the rule: a library may include the headers of its own folder, of
the libraries it links and of what those pass on (their PUBLIC and INTERFACE uses, again and
again), and of nothing else. The graph is read from CMake itself: a scratch build tree is
configured with `cmake --graphviz` for the declared uses and the file API for the folder that
defines each target.

The check also fails on a cycle of declared uses, on a library folder inside another
library's folder, on a relative include path, on the bare name of another folder's header,
on an include of a header that is not there and on a source that belongs to no library. Every
project include names its folder from src/ ("core/settings.h"); only a header of the same
folder may keep its bare name. Forms (.ui) count their custom widgets' headers as includes.

Usage: check_layers.py [PROJECT_DIR]   (default: the folder above this script's)
Exit status 0 when every include is declared, 1 with one line per fault, 2 when CMake fails.
"""

import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE_ENDINGS = ('.h', '.cpp', '.ui')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
FORM_HEADER = re.compile(r'<header(?:\s[^>]*)?>([^<]+)</header>')
# Files that the build writes (forms, meta-object code) are never in the source tree.
GENERATED = re.compile(r'^(ui_.*\.h|moc_.*\.cpp|.*\.moc)$')
# Targets that are libraries of the program; plugins (MODULE) are loaded, not linked.
LIBRARY_TYPES = ('STATIC_LIBRARY', 'SHARED_LIBRARY', 'OBJECT_LIBRARY')
# cmake --graphviz draws a PUBLIC use solid, a PRIVATE one dotted and an INTERFACE one dashed.
EDGE_STYLES = {None: 'PUBLIC', 'dotted': 'PRIVATE', 'dashed': 'INTERFACE'}
GRAPH_NODE = re.compile(r'^\s*"(node\d+)"\s*\[\s*label\s*=\s*"((?:[^"\\]|\\.)*)"')
GRAPH_EDGE = re.compile(r'^\s*"(node\d+)"\s*->\s*"(node\d+)"(?:\s*\[([^\]]*)\])?')
GRAPH_STYLE = re.compile(r'style\s*=\s*"?(\w+)')


class CMakeFailed(Exception):
    pass


class Graph:
    """The project's libraries, the folder of each and the uses each declares."""

    def __init__(self, root, folders, uses):
        self.root = root
        self.folders = folders      # target -> folder under the project, '/'-separated
        self.uses = uses            # target -> {used target: PUBLIC | PRIVATE | INTERFACE}

    def libraries(self):
        return sorted(self.folders)

    def passed_on(self, target):
        """Everything a user of target may reach through it: target and its non-private uses."""
        seen, todo = {target}, [target]
        while todo:
            for used, kind in self.uses.get(todo.pop(), {}).items():
                if kind != 'PRIVATE' and used not in seen:
                    seen.add(used)
                    todo.append(used)
        return seen

    def reachable(self, target):
        """The libraries whose headers target may include, besides its own."""
        found = set()
        for used in self.uses.get(target, {}):
            found |= self.passed_on(used)
        return found

    def all_uses(self, target):
        """Every library target uses directly or through others, whatever the kind."""
        seen, todo = set(), [target]
        while todo:
            for used in self.uses.get(todo.pop(), {}):
                if used not in seen:
                    seen.add(used)
                    todo.append(used)
        return seen

    def cycles(self):
        """One list of targets for each cycle of declared uses, each cycle once."""
        found, state, stack = [], {}, []

        def visit(target):
            state[target] = 'open'
            stack.append(target)
            for used in sorted(self.uses.get(target, {})):
                if state.get(used) == 'open':
                    found.append(stack[stack.index(used):] + [used])
                elif used not in state:
                    visit(used)
            stack.pop()
            state[target] = 'done'

        for target in self.libraries():
            if target not in state:
                visit(target)
        return found

    def cmake_file(self, target):
        return '%s/CMakeLists.txt' % self.folders[target]


def read_graphviz(path):
    """{target: {used target: kind}} of every target cmake --graphviz drew."""
    names, uses = {}, {}
    with open(path, encoding='utf-8') as f:
        lines = f.read().splitlines()
    for line in lines:
        node = GRAPH_NODE.match(line)
        if node:
            names[node.group(1)] = node.group(2).replace('\\"', '"')
    for line in lines:
        edge = GRAPH_EDGE.match(line)
        if not edge or edge.group(1) not in names or edge.group(2) not in names:
            continue
        style = GRAPH_STYLE.search(edge.group(3) or '')
        kind = EDGE_STYLES.get(style.group(1) if style else None, 'PUBLIC')
        uses.setdefault(names[edge.group(1)], {})[names[edge.group(2)]] = kind
    return uses


def read_file_api(build):
    """{target: folder} of the project's libraries from the file API's code model."""
    replies = os.path.join(build, '.cmake', 'api', 'v1', 'reply')
    index_files = sorted(glob.glob(os.path.join(replies, 'index-*.json')))
    if not index_files:
        raise CMakeFailed('CMake wrote no file API reply')
    with open(index_files[-1], encoding='utf-8') as f:
        index = json.load(f)
    reply = index['reply']['codemodel-v2']
    with open(os.path.join(replies, reply['jsonFile']), encoding='utf-8') as f:
        model = json.load(f)
    configuration = model['configurations'][0]
    directories = [d['source'] for d in configuration['directories']]
    folders = {}
    for target in configuration['targets']:
        with open(os.path.join(replies, target['jsonFile']), encoding='utf-8') as f:
            kind = json.load(f)['type']
        folder = directories[target['directoryIndex']]
        if kind in LIBRARY_TYPES and (folder + '/').startswith('src/'):
            folders[target['name']] = folder
    return folders


def configure(root, build, cmake_args=()):
    """Configures root into the empty folder build, asking for the graph and the code model."""
    query = os.path.join(build, '.cmake', 'api', 'v1', 'query')
    os.makedirs(query)
    open(os.path.join(query, 'codemodel-v2'), 'w').close()
    # One graph of the whole project is enough; no file per target.
    with open(os.path.join(build, 'CMakeGraphVizOptions.cmake'), 'w') as f:
        f.write('set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)\nset(GRAPHVIZ_GENERATE_DEPENDERS FALSE)\n')
    dot = os.path.join(build, 'libraries.dot')
    # Ninja, which the project builds with anyway, spares the need for make.
    generator = ['-G', 'Ninja'] if shutil.which('ninja') else []
    result = subprocess.run(['cmake', '-S', root, '-B', build, '--graphviz=' + dot]
                            + generator + list(cmake_args), stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, universal_newlines=True)
    if result.returncode != 0 or not os.path.exists(dot):
        raise CMakeFailed('cmake could not configure %s:\n%s' % (root, result.stdout))
    return dot


def load_graph(root, cmake_args=('-DTAVRIN_BUILD_TESTS=OFF',)):
    """The declared graph of the project at root, from a scratch configuration."""
    root = os.path.abspath(root)
    with tempfile.TemporaryDirectory(prefix='tavrin-layers-') as scratch:
        build = os.path.join(scratch, 'build')
        dot = configure(root, build, cmake_args)
        folders = read_file_api(build)
        drawn = read_graphviz(dot)
    uses = {target: {used: kind for used, kind in drawn.get(target, {}).items()
                     if used in folders and used != target}
            for target in folders}
    return Graph(root, folders, uses)


def owner(path, by_folder):
    """The library whose folder holds path (from the project's root) most closely, or None."""
    best = None
    for folder, target in by_folder.items():
        if path.startswith(folder + '/') and (best is None or len(folder) > len(best[0])):
            best = (folder, target)
    return best[1] if best else None


def includes_of(path):
    """(line number, included name) of every quoted include of a source, or header of a form."""
    with open(path, encoding='utf-8', errors='replace') as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        if path.endswith('.ui'):
            for match in FORM_HEADER.finditer(line):
                yield number, match.group(1).strip()
        else:
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1)


def check_folders(graph):
    faults = []
    by_folder = {}
    for target in graph.libraries():
        folder = graph.folders[target]
        if folder in by_folder:
            faults.append('%s: holds two libraries, %s and %s'
                          % (graph.cmake_file(target), by_folder[folder], target))
        by_folder[folder] = target
    for target in graph.libraries():
        folder = graph.folders[target]
        for outer, outer_target in sorted(by_folder.items()):
            if folder.startswith(outer + '/'):
                faults.append('%s: the folder of %s lies inside %s/, the folder of %s'
                              % (graph.cmake_file(target), target, outer, outer_target))
    for cycle in graph.cycles():
        faults.append('%s: %s uses %s, which leads back to it: %s'
                      % (graph.cmake_file(cycle[0]), cycle[0], cycle[1], ' -> '.join(cycle)))
    return faults, by_folder


class IncludeCheck:
    """Judges the includes of the sources under src/ against the declared graph."""

    def __init__(self, graph, by_folder):
        self.graph = graph
        self.by_folder = by_folder
        self.headers = {}   # bare header name -> its paths from the project's root
        self.allowed = {target: graph.reachable(target) for target in graph.folders}
        for path in self.sources(('.h',)):
            self.headers.setdefault(os.path.basename(path), []).append(path)

    def sources(self, endings=SOURCE_ENDINGS):
        """Paths from the project's root of the sources under src/, in a stable order."""
        src = os.path.join(self.graph.root, 'src')
        for directory, folders, files in os.walk(src):
            folders.sort()
            for name in sorted(files):
                if name.endswith(endings):
                    path = os.path.join(directory, name)
                    yield os.path.relpath(path, self.graph.root).replace(os.sep, '/')

    def exists(self, path):
        return os.path.isfile(os.path.join(self.graph.root, path))

    def fault(self, path, number, included, own):
        """What is wrong with one include of the file at path (from the root), or None."""
        where = '%s:%d: %s includes "%s"' % (path, number, own, included)
        if included.startswith(('./', '../')):
            resolved = os.path.normpath(os.path.join(os.path.dirname(path), included))
            target = owner(resolved.replace(os.sep, '/'), self.by_folder) or 'no library'
            return '%s of %s by a relative path; name its folder from src/' % (where, target)
        if '/' not in included:
            if GENERATED.match(included) or self.exists(os.path.join(os.path.dirname(path), included)):
                return None
            holders = sorted({owner(header, self.by_folder) or 'no library'
                              for header in self.headers.get(included, [])})
            if not holders:
                return '%s, which is not a header under src/' % where
            return ('%s by its bare name, but it is a header of %s; name its folder from src/'
                    % (where, ' or '.join(holders)))
        header = 'src/' + included
        if not self.exists(header):
            return '%s, which is not a header under src/' % where
        target = owner(header, self.by_folder)
        if target is None:
            return '%s, which belongs to no library' % where
        if target == own or target in self.allowed[own]:
            return None
        if own in self.graph.all_uses(target):
            return '%s of %s, a library above it (%s uses %s)' % (where, target, target, own)
        return ('%s of %s, which it does not use; declare the use in %s'
                % (where, target, self.graph.cmake_file(own)))

    def run(self):
        faults = []
        for path in self.sources():
            own = owner(path, self.by_folder)
            if own is None:
                faults.append('%s: belongs to no library' % path)
                continue
            for number, included in includes_of(os.path.join(self.graph.root, path)):
                fault = self.fault(path, number, included, own)
                if fault:
                    faults.append(fault)
        return faults


def check(graph):
    faults, by_folder = check_folders(graph)
    return faults + IncludeCheck(graph, by_folder).run()


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(argv[1] if len(argv) > 1 else os.path.join(here, '..'))
    try:
        graph = load_graph(root)
    except CMakeFailed as failure:
        print(failure)
        return 2
    faults = check(graph)
    for fault in faults:
        print(fault)
    if faults:
        print('%d fault(s) against the uses the libraries declare' % len(faults))
        return 1
    print('Every include of the %d libraries is a declared use.' % len(graph.folders))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
