#!/usr/bin/env python3
"""Prints the sources of one target that must stay out of its unity batches.

A unity batch compiles several sources as one: names each source keeps to itself (in an
anonymous namespace, static, or const at namespace scope), namespace aliases and macros
then meet the other sources' names and may clash. This reads each source's namespace-scope
declarations roughly (comments and strings removed, braces counted) and, for every name two
sources declare in the same named namespace where at least one keeps it to itself, leaves
all but the first of those sources out. A source that defines a macro is left out too.

Reading C++ with patterns is approximate, so it errs towards leaving a source out: that
costs a little build time, never a build.

Usage: unity_exclusions.py <source>...   (one path per line on stdout)
"""
import re
import sys

TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|'
    r'^[ \t]*#[^\n]*(?:\\\n[^\n]*)*|[A-Za-z_]\w*|::|[{}();=<>,\[\]]|\S',
    re.S | re.M)
KEYWORDS = {'const', 'constexpr', 'static', 'inline', 'struct', 'class', 'enum', 'union', 'using',
            'typedef', 'namespace', 'template', 'typename', 'extern', 'auto', 'void', 'return',
            'operator', 'unsigned', 'signed', 'int', 'long', 'short', 'char', 'bool', 'double',
            'float', 'thread_local', 'volatile', 'mutable', 'noexcept', 'override', 'final',
            'decltype', 'sizeof', 'alignas', 'nullptr', 'true', 'false', 'this'}


def tokens(text):
    for m in TOKEN.finditer(text):
        t = m.group(0)
        if t.startswith(('//', '/*', '"', "'", 'R"')):
            continue
        yield t


def declarations(path):
    """(namespace path, name, private) for each namespace-scope declaration, and whether
    the source defines a macro."""
    with open(path, encoding='utf-8', errors='replace') as f:
        text = f.read()
    macros = False
    found = []
    # Each open brace: ('ns', name or None for anonymous) or ('block', None).
    stack = []
    statement = []
    pending_namespace = None
    for t in tokens(text):
        if t.startswith('#'):
            if re.match(r'#\s*define\b', t):
                macros = True
            continue
        at_namespace_scope = all(kind == 'ns' for kind, _ in stack)
        if t == '{':
            if pending_namespace is not None:
                stack.append(('ns', pending_namespace or None))
                pending_namespace = None
            else:
                if at_namespace_scope and statement:
                    record(statement, stack, found, True)
                stack.append(('block', None))
            statement = []
            continue
        if t == '}':
            if stack:
                stack.pop()
            statement = []
            continue
        if not at_namespace_scope:
            continue
        if t == ';':
            record(statement, stack, found, False)
            statement = []
            continue
        if t == 'namespace' and not statement:
            pending_namespace = ''
            statement = ['namespace']
            continue
        if pending_namespace is not None and statement == ['namespace'] or (
                pending_namespace is not None and statement and statement[0] == 'namespace'):
            if t == '=':
                # A namespace alias: an ordinary statement from here.
                pending_namespace = None
                statement.append(t)
                continue
            if re.match(r'[A-Za-z_]\w*$', t) or t == '::':
                pending_namespace += t
                statement.append(t)
                continue
        statement.append(t)
    return found, macros


def record(statement, stack, found, opens_body):
    if not statement:
        return
    named = '::'.join(name for kind, name in stack if kind == 'ns' and name)
    anonymous = any(kind == 'ns' and name is None for kind, name in stack)
    words = statement
    if words[0] == 'template':
        # Skip the template parameter list.
        depth = 0
        for i, w in enumerate(words):
            if w == '<':
                depth += 1
            elif w == '>':
                depth -= 1
                if depth == 0:
                    words = words[i + 1:]
                    break
        if not words:
            return
    if words[0] in ('using', 'typedef') and len(words) > 1 and words[1] == 'namespace':
        return
    if words[0] == 'namespace' and '=' in words:
        found.append((named, words[1], True))
        return
    private = anonymous or 'static' in words[:3] or 'const' in words[:2] or 'constexpr' in words[:3]
    name = None
    if words[0] in ('struct', 'class', 'enum', 'union'):
        rest = [w for w in words[1:] if w not in ('class', 'struct', 'final')]
        if rest and re.match(r'[A-Za-z_]\w*$', rest[0]):
            name = rest[0]
            if not opens_body and len(words) <= 2 + (words[1] in ('class', 'struct')):
                return   # a forward declaration
    elif words[0] == 'using' and '=' in words:
        name = words[1]
    elif words[0] == 'typedef':
        name = words[-1]
    else:
        # A function or a variable: the last plain name before "(", "=", "{", "[" or the end,
        # unless qualified (a definition of something declared elsewhere).
        depth = 0
        for i, w in enumerate(words):
            if w == '<':
                depth += 1
            elif w == '>':
                depth = max(0, depth - 1)
            elif depth == 0 and w in ('(', '=', '[', '{'):
                break
        else:
            i = len(words)
        before = words[:i]
        if before and re.match(r'[A-Za-z_]\w*$', before[-1]) and before[-1] not in KEYWORDS:
            if len(before) >= 2 and before[-2] == '::':
                return
            if before[-1] in ('TEST', 'TEST_F', 'TEST_P', 'TYPED_TEST', 'INSTANTIATE_TEST_SUITE_P',
                              'Q_DECLARE_METATYPE', 'Q_LOGGING_CATEGORY', 'Q_GLOBAL_STATIC', 'BENCHMARK'):
                return
            name = before[-1]
            if 'operator' in before:
                return
    if name:
        found.append((named, name, private))


def main(paths):
    seen = {}       # (namespace, name) -> [(path, private)]
    out = []
    for path in paths:
        if not path.endswith(('.cpp', '.cc', '.cxx')):
            continue
        try:
            found, macros = declarations(path)
        except OSError:
            continue
        if macros:
            out.append(path)
            continue
        for named, name, private in found:
            seen.setdefault((named, name), []).append((path, private))
    left_out = set(out)
    for key, users in seen.items():
        paths_of = []
        for p, _ in users:
            if p not in paths_of:
                paths_of.append(p)
        if len(paths_of) < 2 or not any(private for _, private in users):
            continue
        for p in paths_of[1:]:
            left_out.add(p)
    for p in paths:
        if p in left_out:
            print(p)


if __name__ == '__main__':
    main(sys.argv[1:])
