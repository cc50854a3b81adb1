#!/usr/bin/env python3
"""Sorts a library's sources into unity batches that never put two files together which
declare the same file-local name.

    unity_groups.py BATCH_SIZE LIST

LIST holds one line per source: its library, a tab and its path. Prints one line per source:
its library, the batch number within the library and the source, separated by tabs. All the
libraries are sorted in one run, as starting the interpreter costs more than sorting a
library. A name is file-local when
it is declared at the top of an unnamed namespace, declared static at file scope or defined as
a macro: compiled in one batch, two such names of the same spelling would clash, or worse,
one file's helper would silently overload the other's.

    unity_groups.py --tests BATCH_SIZE LIST

Sorts the test sources of each folder (LIST: the folder, a tab and the path) into programs
that each hold several tests, and those into batches. Prints the folder, the program's key
("-" for a test that keeps a program of its own), the batch number and the source. Two tests
share a program only when they declare no name at file scope alike, so the one program holds
one definition of every name, and when both or neither define QTEST_QPA_MOUSE_HANDLING, which
changes how Qt Test's inline functions send pointer events. A test that defines main() keeps
a program of its own.
"""
import os
import re
import sys

IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
DECLARATION_END = re.compile(r"[(={\[;]")
SKIPPED = {"operator", "const", "constexpr", "static", "inline", "return"}


def strip_comments_and_strings(text):
    """Blanks comments, string and character literals, keeping line structure."""
    return re.sub(
        r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
        lambda m: "\n" * m.group(0).count("\n") + " ",
        text,
        flags=re.S,
    )


def top_level_statements(text):
    """The statements at the outer depth of a block, each ending before a brace or a
    semicolon, with every nested block removed."""
    statements, current, depth = [], [], 0
    for char in text:
        if char == "{":
            if depth == 0:
                statements.append("".join(current))
                current = []
            depth += 1
        elif char == "}":
            depth -= 1
        elif depth == 0:
            if char == ";":
                statements.append("".join(current))
                current = []
            else:
                current.append(char)
    statements.append("".join(current))
    return statements


def declared_name(statement):
    statement = re.sub(r"^\s*(template\s*<[^>]*>)", "", statement).strip()
    if not statement or statement.startswith("#"):
        return None
    using = re.match(r"using\s+(\w+)\s*=", statement)
    if using:
        return using.group(1)
    kind = re.match(r"(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)", statement)
    if kind:
        return kind.group(1)
    end = DECLARATION_END.search(statement)
    head = statement[: end.start()] if end else statement
    names = [n for n in IDENTIFIER.findall(head) if n not in SKIPPED]
    # A declaration has a type before its name; a lone word is a macro's call or a label.
    return names[-1] if len(names) >= 2 else None


def unnamed_namespace_bodies(text):
    for match in re.finditer(r"^namespace\s*\{", text, re.M):
        depth, index = 1, match.end()
        while depth and index < len(text):
            if text[index] == "{":
                depth += 1
            elif text[index] == "}":
                depth -= 1
            index += 1
        yield text[match.end(): index - 1]


def file_local_names(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        raw = source.read()
    names = {"#" + m for m in re.findall(r"^\s*#\s*define\s+(\w+)", raw, re.M)}
    # A type declared to the meta-type system twice in one batch is a redefinition.
    names |= {"metatype:" + re.sub(r"\s", "", m)
              for m in re.findall(r"^\s*Q_DECLARE_METATYPE\((.+)\)", raw, re.M)}
    text = strip_comments_and_strings(raw)
    text = re.sub(r"^\s*#[^\n]*", "", text, flags=re.M)
    for body in unnamed_namespace_bodies(text):
        for statement in top_level_statements(body):
            name = declared_name(statement)
            if name:
                names.add(name)
    outside = re.sub(r"^namespace\s*\{", "namespace_ {", text, flags=re.M)
    for statement in top_level_statements(outside):
        if re.match(r"\s*static\b", statement):
            name = declared_name(statement)
            if name:
                names.add(name)
    return names


def batch(size, paths):
    """Fills each batch in turn, a file going into the first one that has room and declares
    none of its names."""
    batches = []  # [set of names, list of files]
    for path in paths:
        names = file_local_names(path)
        for held_names, held_files in batches:
            if len(held_files) < size and not (held_names & names):
                held_names.update(names)
                held_files.append(path)
                break
        else:
            batches.append([set(names), [path]])
    return [files for _, files in batches]


def file_scope_names(path):
    """Every name declared at file scope outside an unnamed namespace: classes, functions,
    variables and aliases, static or not; members defined out of their class are left out."""
    with open(path, encoding="utf-8", errors="replace") as source:
        text = strip_comments_and_strings(source.read())
    text = re.sub(r"^\s*#[^\n]*", "", text, flags=re.M)
    text = re.sub(r"^namespace\s*\{", "namespace_ {", text, flags=re.M)
    names = set()
    for statement in top_level_statements(text):
        statement = statement.strip()
        if statement.startswith(("namespace_", "using namespace", "extern")):
            continue
        name = declared_name(statement)
        end = DECLARATION_END.search(statement)
        head = statement[: end.start()] if end else statement
        if name and not re.search(r"::\s*~?" + re.escape(name) + r"\b", head):
            names.add(name)
    return names


QPA_MOUSE = "#QTEST_QPA_MOUSE_HANDLING"
TESTS_ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests")


def namespace_names(namespace, headers):
    """The names that the headers declare in a namespace: a file that says "using namespace"
    sees them, and so does every file after it in its batch."""
    names = set()
    opening = re.compile(r"^namespace\s+" + re.escape(namespace) + r"\s*\{", re.M)
    for header in headers:
        with open(header, encoding="utf-8", errors="replace") as source:
            text = strip_comments_and_strings(source.read())
        text = re.sub(r"^\s*#[^\n]*", "", text, flags=re.M)
        for match in opening.finditer(text):
            depth, index = 1, match.end()
            while depth and index < len(text):
                depth += {"{": 1, "}": -1}.get(text[index], 0)
                index += 1
            for statement in top_level_statements(text[match.end(): index - 1]):
                name = declared_name(statement)
                if name:
                    names.add(name)
    return names


header_cache = {}


def header_names(path, seen_headers):
    """The names declared at file scope by a header and by the project's headers it includes;
    a name of a namespace is left out, as it needs "using namespace" to be seen."""
    if path in seen_headers:
        return set()
    seen_headers.add(path)
    if path not in header_cache:
        with open(path, encoding="utf-8", errors="replace") as source:
            raw = source.read()
        includes = re.findall(r'^\s*#\s*include\s+"([^"]+)"', raw, re.M)
        text = strip_comments_and_strings(raw)
        text = re.sub(r"^\s*#[^\n]*", "", text, flags=re.M)
        names = {declared_name(statement) for statement in top_level_statements(text)}
        header_cache[path] = (names - {None}, includes)
    names, includes = header_cache[path]
    names = set(names)
    for include in includes:
        found = project_header(include, os.path.dirname(path))
        if found:
            names |= header_names(found, seen_headers)
    return names


def project_header(include, folder):
    for root in (folder, TESTS_ROOT, os.path.join(os.path.dirname(TESTS_ROOT), "src")):
        candidate = os.path.join(root, include)
        if os.path.isfile(candidate):
            return candidate
    return None


def seen_names(path):
    """The names a test sees from the project's headers it includes and the helpers'
    namespaces it uses: a file-local name of the same spelling in its batch would clash."""
    with open(path, encoding="utf-8", errors="replace") as source:
        raw = source.read()
    names, seen_headers = set(), set()
    for include in re.findall(r'^\s*#\s*include\s+"([^"]+)"', raw, re.M):
        found = project_header(include, os.path.dirname(path))
        if found and not found.endswith(".moc"):
            names |= header_names(found, seen_headers)
    for namespace in used_namespaces(path):
        names |= namespace_names(namespace, seen_headers)
    return names


def used_namespaces(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        return frozenset(re.findall(r"^using\s+namespace\s+(\w+)\s*;", source.read(), re.M))


def test_programs(size, folder, paths):
    """Yields (program key, batch number, path) for the tests of one folder."""
    programs = []  # [kind, set of file-scope names, list of paths]
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as source:
            if re.search(r"^\s*int\s+main\s*\(", source.read(), re.M):
                yield "-", 0, path
                continue
        local = file_local_names(path)
        kind = QPA_MOUSE in local
        names = file_scope_names(path)
        for program in programs:
            if program[0] == kind and not (program[1] & names):
                program[1].update(names)
                program[2].append(path)
                break
        else:
            programs.append([kind, set(names), [path]])
    for number, (kind, _, members) in enumerate(programs):
        key = f"{number}{'q' if kind else ''}"
        # The one macro every file of such a program defines alike is no clash. A file that
        # uses a helpers' namespace declares its names as well, and comes last in its batch
        # after files that use no namespace, so the directive reaches only files that say it too.
        local, seen, using = {}, {}, {}
        for path in members:
            using[path] = used_namespaces(path)
            local[path] = file_local_names(path) - {QPA_MOUSE}
            seen[path] = seen_names(path)
        batches = []  # [names declared, names seen, namespaces used, list of files]
        for path in members:
            for held in batches:
                if (len(held[3]) < size and not (held[0] & (local[path] | seen[path]))
                        and not (held[1] & local[path])
                        and (not using[path] or not held[2] or held[2] == using[path])):
                    held[0].update(local[path])
                    held[1].update(seen[path])
                    held[2] = held[2] or using[path]
                    held[3].append(path)
                    break
            else:
                batches.append([set(local[path]), set(seen[path]), using[path], [path]])
        for batch_number, (_, _, _, files) in enumerate(batches):
            for path in sorted(files, key=lambda path: bool(using[path])):
                yield key, batch_number, path


def read_listing(path):
    """The listing's paths by their first column (library or folder), in the listing's order."""
    groups = {}
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            if "\t" in line:
                group, source = line.rstrip("\n").split("\t", 1)
                groups.setdefault(group, []).append(source)
    return groups


def main():
    if sys.argv[1] == "--tests":
        size = int(sys.argv[2])
        for folder, paths in read_listing(sys.argv[3]).items():
            for key, number, path in test_programs(size, folder, paths):
                print(f"{folder}\t{key}\t{number}\t{path}")
        return
    size = int(sys.argv[1])
    for library, paths in read_listing(sys.argv[2]).items():
        for number, files in enumerate(batch(size, paths)):
            for path in files:
                print(f"{library}\t{number}\t{path}")


if __name__ == "__main__":
    main()
