#!/usr/bin/env python3
"""Places the sources of one target into unity batches.

A unity batch compiles several sources as one: names each source keeps to itself (in an
anonymous namespace, static, or const at namespace scope), namespace aliases and macros
then meet the other sources' names and may clash. This reads each source's namespace-scope
declarations roughly (comments and strings removed, braces counted); two sources that
declare one name in the same named namespace, at least one keeping it to itself, clash and
go to different batches. A using-directive of a namespace the source declares names in
brings those names into the directive's scope for the rest of the batch, so they count
there too, as kept to itself (two galleries each opening their own helper namespace that
defines one name would make every call of that name ambiguous). A source that defines a
macro compiles alone.

A source that uses a macro the build defines as a folder of this checkout (QORV_..._RESOURCES)
compiles alone too: that folder's text differs in every clone, so ccache serves another
clone's object of such a source only by compiling it again, and alone it takes no batch of
sources with it.

Reading C++ with patterns is approximate, so it errs towards leaving a source out: that
costs a little build time, never a build.

Usage: unity_exclusions.py --groups <size> <source>...
   It puts every source into a numbered batch of at most <size> sources in
   which no two sources clash (a source that clashes with the first batch's goes to a later
   one, so it still batches), one "<batch> <path>" line each; a source that defines a macro
   gets "- <path>" and compiles alone.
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


CHECKOUT_PATH_MACRO = re.compile(r'\bQORV_\w*RESOURCES\b')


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
    macros = bool(CHECKOUT_PATH_MACRO.search(text))
    found = []
    directives = []   # (scope, namespace named) of each using-directive at namespace scope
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
            if statement[:2] == ['using', 'namespace'] and len(statement) > 2:
                scope = '::'.join(name for kind, name in stack if kind == 'ns' and name)
                directives.append((scope, ''.join(statement[2:]).lstrip(':')))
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
    return found + opened(found, directives), macros


def opened(found, directives):
    """The source's own names a using-directive brings into its scope, each as kept to itself:
    another source's same name in that scope then meets it."""
    extra = []
    for scope, target in directives:
        targets = {target, f'{scope}::{target}'} if scope else {target}
        extra += [(scope, name, True) for ns, name, _ in found if ns in targets]
    return extra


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


def scan(paths):
    """{path: set of (namespace, name, private)} of the sources read, and the sources that
    define a macro."""
    names = {}
    macro_sources = []
    for path in paths:
        if not path.endswith(('.cpp', '.cc', '.cxx')):
            continue
        try:
            found, macros = declarations(path)
        except OSError:
            continue
        if macros:
            macro_sources.append(path)
            continue
        names[path] = set(found)
    return names, macro_sources


def clash(a, b):
    """Whether two sources' namespace-scope names meet in one batch: the same name in the
    same named namespace, kept to itself by at least one of them."""
    private_a = {(n, name) for n, name, private in a if private}
    private_b = {(n, name) for n, name, private in b if private}
    all_a = {(n, name) for n, name, _ in a}
    all_b = {(n, name) for n, name, _ in b}
    return bool(private_a & all_b or private_b & all_a)


def groups(paths, size):
    """[(path, batch number or None)] in the order given: each source joins the first batch
    that has room and no source it clashes with."""
    names, macro_sources = scan(paths)
    batches = []    # [[path, ...]]
    placed = {}
    for path in paths:
        if path not in names:
            continue
        for i, members in enumerate(batches):
            if len(members) < size and not any(clash(names[path], names[m]) for m in members):
                members.append(path)
                placed[path] = i
                break
        else:
            batches.append([path])
            placed[path] = len(batches) - 1
    return [(p, placed.get(p)) for p in paths if p in names or p in macro_sources]


def main(argv):
    if argv[:1] != ['--groups'] or len(argv) < 2:
        sys.exit('usage: unity_exclusions.py --groups <size> <source>...')
    for path, batch in groups(argv[2:], max(1, int(argv[1]))):
        print(f'{"-" if batch is None else batch} {path}')


if __name__ == '__main__':
    main(sys.argv[1:])
