#!/usr/bin/env python3
"""Places the sources of one target into unity batches.

A unity batch compiles several sources as one: names each source keeps to itself (in an
anonymous namespace, static, const at namespace scope, a type alias, or a class or inline
function defined in the source), namespace aliases and macros then meet the other sources'
names and may clash. This reads each source's namespace-scope declarations roughly (comments
and strings removed, braces counted), and the declarations of the project headers it includes
("..." includes, found beside the including file or below a --root folder); two sources clash
and go to different batches when
- one declares a name in a named namespace that the other also declares there, at least one
  of the two keeping it to itself (a header's names count as the including source's, shared);
- a using-directive or using-declaration of one brings a name into a scope (the directive's,
  for the rest of the batch) where the other declares or brings in that name from elsewhere:
  the names of the opened namespace in the source, in its headers and in the other source
  count; the same name brought in from the same namespace by both is one name.
A source that defines a macro compiles alone.

A source that uses a macro the build defines as a folder of this checkout (QORV_..._RESOURCES)
compiles alone too: that folder's text differs in every clone, so ccache serves another
clone's object of such a source only by compiling it again, and alone it takes no batch of
sources with it.

Since every pair that may clash is kept apart, where a source lands never puts it next to a
source it clashes with, however many sources the target has: adding one moves later sources
only into batches where they compile.

Reading C++ with patterns is approximate, so it errs towards keeping sources apart: that
costs a little build time, never a build.

Usage: unity_exclusions.py --groups <size> [--root <folder>]... [--cache <file>] <source>...
   It puts every source into a numbered batch of at most <size> sources in
   which no two sources clash (a source that clashes with the first batch's goes to a later
   one, so it still batches), one "<batch> <path>" line each; a source that defines a macro
   gets "- <path>" and compiles alone.
"""
import hashlib
import os
import pickle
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


INCLUDE = re.compile(r'#\s*include\s*"([^"]+)"')


def parse(text):
    """(declarations, directives, using-declarations, includes, defines a macro) of one file.

    declarations: (namespace, name, private) of each namespace-scope declaration;
    directives: (scope, [namespaces it may name]) of each using-directive at namespace scope;
    using-declarations: (scope, name, namespace it comes from)."""
    macros = False
    found = []
    directives = []
    using_decls = []
    includes = []
    # Each open brace: ('ns', name or None for anonymous) or ('block', None).
    stack = []
    statement = []
    pending_namespace = None
    for t in tokens(text):
        if t.startswith('#'):
            if re.match(r'#\s*define\b', t):
                macros = True
            m = INCLUDE.match(t)
            if m:
                includes.append(m.group(1))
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
            scope = '::'.join(name for kind, name in stack if kind == 'ns' and name)
            if statement[:2] == ['using', 'namespace'] and len(statement) > 2:
                named = ''.join(statement[2:])
                directives.append((scope, candidates(scope, named)))
            elif (len(statement) >= 4 and statement[0] == 'using' and '=' not in statement
                    and statement[-2] == '::' and re.match(r'[A-Za-z_]\w*$', statement[-1])):
                origin = ''.join(statement[1:-2])
                for ns in candidates(scope, origin)[:1]:
                    using_decls.append((scope, statement[-1], ns))
            record(statement, stack, found, False)
            statement = []
            continue
        if t == 'namespace' and not statement:
            pending_namespace = ''
            statement = ['namespace']
            continue
        if pending_namespace is not None and statement and statement[0] == 'namespace':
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
    return found, directives, using_decls, includes, macros


def candidates(scope, named):
    """The namespaces a name written in scope may mean: ::x only x, else scope::x, its
    enclosing namespaces' x, and x."""
    if named.startswith('::'):
        return [named[2:]]
    out = []
    parts = scope.split('::') if scope else []
    while parts:
        out.append('::'.join(parts + [named]))
        parts.pop()
    out.append(named)
    return out


def declarations(path):
    """(namespace path, name, private) for each namespace-scope declaration, and whether
    the source defines a macro."""
    with open(path, encoding='utf-8', errors='replace') as f:
        text = f.read()
    found, directives, _, _, macros = parse(text)
    return found, macros or bool(CHECKOUT_PATH_MACRO.search(text))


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
    # Kept to itself, or defined whole in the source (a second definition in one batch is an
    # error even where the two agree): a type alias, a class, an inline function.
    private = (anonymous or 'static' in words[:3] or 'constexpr' in words[:3]
               or 'inline' in words[:3] or words[0] in ('using', 'typedef'))
    name = None
    if words[0] in ('struct', 'class', 'enum', 'union'):
        rest = [w for w in words[1:] if w not in ('class', 'struct', 'final')]
        if rest and re.match(r'[A-Za-z_]\w*$', rest[0]):
            name = rest[0]
            if not opens_body and len(words) <= 2 + (words[1] in ('class', 'struct')):
                return   # a forward declaration
            private = private or opens_body
    elif words[0] == 'using' and '=' in words:
        name = words[1]
        # The same alias of the same type may be declared twice; another type may not.
        private = 'alias ' + ' '.join(words[words.index('=') + 1:])
    elif words[0] == 'typedef':
        name = words[-1]
        private = 'alias ' + ' '.join(words[1:-1])
    elif words[0] == 'using':
        return   # a using-declaration: parse() counts it as brought in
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
            if before[-1] in ('TEST', 'TEST_F', 'TEST_P', 'TYPED_TEST', 'TYPED_TEST_P', 'TYPED_TEST_SUITE',
                              'TYPED_TEST_SUITE_P', 'REGISTER_TYPED_TEST_SUITE_P', 'INSTANTIATE_TYPED_TEST_SUITE_P',
                              'INSTANTIATE_TEST_SUITE_P', 'Q_DECLARE_METATYPE', 'Q_LOGGING_CATEGORY',
                              'Q_GLOBAL_STATIC', 'BENCHMARK'):
                return
            name = before[-1]
            if 'operator' in before:
                return
            # A const variable is kept to itself; a function defined with a const result is not.
            function_body = opens_body and i < len(words) and words[i] == '('
            private = private or ('const' in words[:2] and not function_body)
    if name:
        found.append((named, name, private))


class Reader:
    """Parses sources and the project headers they include, each file once."""

    def __init__(self, roots=(), cache=None):
        self.roots = [os.path.abspath(r) for r in roots]
        self.parsed = {}
        self.closure = {}
        # Parses of earlier runs (one per target at every configure), by path, size and time,
        # kept while this reader is the one that made them.
        self.cache_path = cache
        self.cache = {}
        with open(__file__, 'rb') as f:
            self.version = hashlib.sha1(f.read()).hexdigest()
        if cache:
            try:
                with open(cache, 'rb') as f:
                    version, files = pickle.load(f)
                if version == self.version:
                    self.cache = files
            except (OSError, pickle.PickleError, EOFError, ValueError, TypeError, AttributeError):
                self.cache = {}
        self.cache_changed = False

    def file(self, path):
        if path not in self.parsed:
            try:
                st = os.stat(path)
                key = (path, st.st_size, st.st_mtime_ns)
                if key in self.cache:
                    self.parsed[path] = self.cache[key]
                else:
                    with open(path, encoding='utf-8', errors='replace') as f:
                        text = f.read()
                    self.parsed[path] = parse(text) + (bool(CHECKOUT_PATH_MACRO.search(text)),)
                    self.cache[key] = self.parsed[path]
                    self.cache_changed = True
            except OSError:
                self.parsed[path] = None
        return self.parsed[path]

    def save(self):
        if self.cache_path and self.cache_changed:
            tmp = f'{self.cache_path}.{os.getpid()}'
            with open(tmp, 'wb') as f:
                pickle.dump((self.version, self.cache), f)
            os.replace(tmp, self.cache_path)

    def resolve(self, including, name):
        for base in [os.path.dirname(including)] + self.roots:
            candidate = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(candidate):
                return candidate
        return None

    def headers(self, path):
        """Every project header path includes, directly or through another header."""
        if path in self.closure:
            return self.closure[path]
        self.closure[path] = set()   # a cycle ends here
        seen = set()
        parsed = self.file(path)
        for name in (parsed[3] if parsed else ()):
            header = self.resolve(path, name)
            if header and header not in seen:
                seen.add(header)
                seen |= self.headers(header)
        self.closure[path] = seen
        return seen


class Source:
    """What one source brings to a batch: its own declarations, its headers' (shared with
    whoever includes them), and the names its using-directives and -declarations bring in."""

    def __init__(self, reader, path):
        found, directives, using_decls, _, defines, checkout = reader.file(path)
        self.macros = defines or checkout
        self.own = set(found)
        self.directives = directives
        header_names = set()
        for header in reader.headers(path):
            parsed = reader.file(header)
            if parsed:
                header_names |= {(ns, name) for ns, name, _ in parsed[0]}
        self.header_names = header_names
        # (scope, name) -> {(origin, kind)}: kind 'private', 'public' or 'opened'.
        entries = {}
        for ns, name, private in self.own:
            kind = private if isinstance(private, str) else 'private' if private else 'public'
            entries.setdefault((ns, name), set()).add((ns, kind))
        for ns, name in header_names:
            entries.setdefault((ns, name), set()).add((ns, 'public'))
        known = {(ns, name) for ns, name, _ in self.own} | header_names
        for scope, targets in directives:
            for ns, name in known:
                if ns in targets and ns != scope:
                    entries.setdefault((scope, name), set()).add((ns, 'opened'))
        for scope, name, origin in using_decls:
            entries.setdefault((scope, name), set()).add((origin, 'opened'))
        self.entries = entries

    def opened_from(self, other):
        """Names of other's own declarations this source's using-directives bring in."""
        out = {}
        for scope, targets in self.directives:
            for ns, name, _ in other.own:
                if ns in targets and ns != scope:
                    out.setdefault((scope, name), set()).add((ns, 'opened'))
        return out


def meet(a, b):
    """Whether two sets of (origin, kind) for one name in one scope collide: a name brought in
    from one namespace against any other of that name, or a name kept to itself against any
    other declaration. Two public declarations (a header's name seen from both sources among
    them) are one name, and so is one brought in from one namespace by both; a pair that each
    source already sees alone (both include the header that has it) is nothing new."""
    for x in a:
        for y in b:
            if x == y:
                if x[1] == 'private':
                    return True   # two definitions, one in each source
                continue
            if x in b and y in b and x in a and y in a:
                continue
            if any(kind in ('opened', 'private') or kind.startswith('alias ') for kind in (x[1], y[1])):
                return True
    return False


def merged(*maps):
    out = {}
    for m in maps:
        for key, values in m.items():
            out.setdefault(key, set()).update(values)
    return out


def collide(x, y):
    """Whether any name of x meets the same name in the same scope of y."""
    if len(x) > len(y):
        x, y = y, x
    return any(key in y and meet(values, y[key]) for key, values in x.items())


def clash(a, b):
    """Whether two sources' namespace-scope names meet in one batch: each side's own, its
    headers' and those its using-directives bring in, including the other source's names a
    directive of one brings in (which may meet that source's own names as well)."""
    from_b = a.opened_from(b) if a.directives else {}
    from_a = b.opened_from(a) if b.directives else {}
    return (collide(merged(a.entries, from_b), merged(b.entries, from_a))
            or (from_b and collide(from_b, a.entries)) or (from_a and collide(from_a, b.entries)))


def scan(paths, roots=(), cache=None):
    """{path: Source} of the sources read, and the sources that define a macro."""
    reader = Reader(roots, cache)
    names = {}
    macro_sources = []
    for path in paths:
        if not path.endswith(('.cpp', '.cc', '.cxx')):
            continue
        if reader.file(path) is None:
            continue
        source = Source(reader, path)
        if source.macros:
            macro_sources.append(path)
            continue
        names[path] = source
    reader.save()
    return names, macro_sources


def groups(paths, size, roots=(), cache=None):
    """[(path, batch number or None)] in the order given: each source joins the first batch
    that has room and no source it clashes with."""
    names, macro_sources = scan(paths, roots, cache)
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
        sys.exit('usage: unity_exclusions.py --groups <size> [--root <folder>]... [--cache <file>] <source>...')
    rest = argv[2:]
    roots = []
    cache = None
    while rest[:1] in (['--root'], ['--cache']) and len(rest) >= 2:
        if rest[0] == '--root':
            roots.append(rest[1])
        else:
            cache = rest[1]
        rest = rest[2:]
    for path, batch in groups(rest, max(1, int(argv[1])), roots, cache):
        print(f'{"-" if batch is None else batch} {path}')


if __name__ == '__main__':
    main(sys.argv[1:])
