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
"""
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


def main():
    size = int(sys.argv[1])
    libraries = {}
    with open(sys.argv[2], encoding="utf-8") as listing:
        for line in listing:
            if "\t" in line:
                library, path = line.rstrip("\n").split("\t", 1)
                libraries.setdefault(library, []).append(path)
    for library, paths in libraries.items():
        for number, files in enumerate(batch(size, paths)):
            for path in files:
                print(f"{library}\t{number}\t{path}")


if __name__ == "__main__":
    main()
