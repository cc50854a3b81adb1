#!/usr/bin/env python3
"""Fails when a library includes a header of a library above it.

The layer order is read from the add_subdirectory() list of src/CMakeLists.txt, bottom
first. A file belongs to the listed folder that holds it most closely (src/model/base is
its own layer, below src/model). Every project include must name its folder from src/
("core/settings.h"); only a header of the same folder may keep its bare name.

Usage: check_layers.py [SRC_DIR]   (default: the src/ beside this script's folder)
Exit status 0 when every include points downward, 1 with one line per fault otherwise.
"""

import os
import re
import sys

SOURCE_ENDINGS = ('.h', '.cpp')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SUBDIRECTORY = re.compile(r'^\s*add_subdirectory\(\s*([^)\s]+)\s*\)', re.MULTILINE)
# Files that the build writes (forms, meta-object code) are never in the source tree.
GENERATED = re.compile(r'^(ui_.*\.h|moc_.*\.cpp|.*\.moc)$')


def read_layers(src):
    """The library folders of src/CMakeLists.txt, bottom first."""
    with open(os.path.join(src, 'CMakeLists.txt'), encoding='utf-8') as f:
        text = re.sub(r'#.*', '', f.read())
    return [folder.strip('/') for folder in SUBDIRECTORY.findall(text)]


def layer_of(path, layers):
    """Index of the listed folder that holds path (relative to src, '/'-separated) most closely."""
    best, best_length = None, -1
    for index, folder in enumerate(layers):
        if (path == folder or path.startswith(folder + '/')) and len(folder) > best_length:
            best, best_length = index, len(folder)
    return best


def check(src):
    layers = read_layers(src)
    if not layers:
        return ['%s: no add_subdirectory() list found' % os.path.join(src, 'CMakeLists.txt')]
    faults = []
    for directory, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            if not name.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, src).replace(os.sep, '/')
            own = layer_of(relative, layers)
            with open(path, encoding='utf-8', errors='replace') as f:
                lines = f.read().splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                where = '%s:%d' % (relative, number)
                if '/' not in included:
                    if GENERATED.match(included) or os.path.exists(os.path.join(directory, included)):
                        continue
                    faults.append('%s: "%s" must name its folder from src/' % (where, included))
                    continue
                if included.startswith(('./', '../')):
                    faults.append('%s: "%s" must name its folder from src/, not a relative path'
                                  % (where, included))
                    continue
                if not os.path.exists(os.path.join(src, included)):
                    faults.append('%s: "%s" is not a header under src/' % (where, included))
                    continue
                target = layer_of(included, layers)
                if own is None or target is None:
                    continue
                if target > own:
                    faults.append('%s: %s (layer %s) includes "%s" of the higher layer %s'
                                  % (where, relative, layers[own], included, layers[target]))
    return faults


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    src = argv[1] if len(argv) > 1 else os.path.join(here, '..', 'src')
    faults = check(os.path.normpath(src))
    for fault in faults:
        print(fault)
    if faults:
        print('%d include(s) break the layer order of %s' % (len(faults),
              os.path.join(src, 'CMakeLists.txt')))
        return 1
    print('Every include points to its own layer or one below.')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
