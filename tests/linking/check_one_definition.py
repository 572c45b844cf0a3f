#!/usr/bin/env python3
"""No name is defined in two places within one program of the build.

usage: check_one_definition.py DWARFDUMP SOURCE_DIR BUILD_DIR [FROM=TO ...]

C++ lets a class, or an inline function, be defined in every translation unit that uses it,
on the condition that every definition is the same one. Two different classes of one name in
one program (a test's helper and a library's type, say) compile and link without a word, and
the linker then keeps one copy of each member function, constructors too, for both: a test's
box could start at the library's zero. Nothing but the debug information still shows both.

For every program in BUILD_DIR/bin, this reads which translation units it was linked from, and
from each unit's object file (read once, whichever programs share it) the place of every named
class, struct, union and enum defined outside an anonymous namespace and outside any function,
and of every function and variable with external linkage it holds code or storage for. A name
defined at two places among one program's units fails the check. Only names with a place in
SOURCE_DIR count; the standard library's and the toolchain's are theirs to keep straight.

The FROM=TO pairs turn paths the build wrote into the debug information back into real paths
(the Windows build maps its folders away for reproducible output), most specific first.
"""
import collections
import concurrent.futures
import functools
import os
import re
import subprocess
import sys

TAG = re.compile(r'^(0x[0-9a-f]+):(\s+)(DW_TAG_\w+)')
ATTR = re.compile(r'^\s+(DW_AT_\w+)\s+\((.*)\)$')
TYPES = {'DW_TAG_class_type', 'DW_TAG_structure_type', 'DW_TAG_union_type',
         'DW_TAG_enumeration_type'}
SCOPES = TYPES | {'DW_TAG_namespace'}


class TPaths:
    def __init__(self, maps):
        self.maps = maps

    def real(self, path):
        for old, new in self.maps:
            if path == old or path.startswith(old + '/'):
                path = new + path[len(old):]
                break
        return os.path.realpath(path)


def dump(dwarfdump, path, depth=None):
    args = [dwarfdump, '--debug-info']
    if depth is not None:
        args.append('--recurse-depth=%d' % depth)
    return subprocess.run(args + [path], capture_output=True, text=True).stdout


def unit_names(dwarfdump, paths, program):
    """The source files of the translation units a program was linked from."""
    names, in_unit = set(), False
    for line in dump(dwarfdump, program, 0).splitlines():
        if TAG.match(line):
            in_unit = line.endswith('DW_TAG_compile_unit')
            continue
        m = ATTR.match(line)
        if in_unit and m and m.group(1) == 'DW_AT_name':
            names.add(paths.real(m.group(2).strip('"')))
    return names


def parse(text):
    dies, stack = {}, []
    for line in text.splitlines():
        m = TAG.match(line)
        if m:
            depth = len(m.group(2))
            while stack and stack[-1][0] >= depth:
                stack.pop()
            die = {'tag': m.group(3), 'parent': stack[-1][1] if stack else None, 'at': {}}
            dies[int(m.group(1), 16)] = die
            stack.append((depth, die))
            continue
        m = ATTR.match(line)
        if m and stack:
            stack[-1][1]['at'][m.group(1)] = m.group(2)
    return dies


def definitions(dwarfdump, paths, obj):
    """(unit, {(kind, name): place}) of one object file."""
    dies = parse(dump(dwarfdump, obj))

    def ref(die, attr):
        m = re.match(r'(0x[0-9a-f]+)', die['at'].get(attr, ''))
        return dies.get(int(m.group(1), 16)) if m else None

    def place(die):
        f, n = die['at'].get('DW_AT_decl_file'), die['at'].get('DW_AT_decl_line')
        return '%s:%s' % (paths.real(f.strip('"')), n) if f and n else None

    def qualified(die):
        # None for what lives in an anonymous namespace or inside a function.
        parts = []
        while die is not None and die['tag'] != 'DW_TAG_compile_unit':
            name = die['at'].get('DW_AT_name')
            if die['tag'] not in SCOPES or name is None:
                return None
            parts.append(name.strip('"'))
            die = die['parent']
        return '::'.join(reversed(parts))

    def declaration(die):
        # The definition's own entry, then what it completes: the declaration in its class or
        # namespace, which has the name, the place and the linkage.
        chain = [die]
        for _ in range(4):
            nxt = ref(chain[-1], 'DW_AT_specification') or ref(chain[-1], 'DW_AT_abstract_origin')
            if nxt is None:
                break
            chain.append(nxt)
        return chain

    unit, found = None, {}
    for die in dies.values():
        tag, at = die['tag'], die['at']
        if tag == 'DW_TAG_compile_unit' and unit is None:
            unit = paths.real(at.get('DW_AT_name', '""').strip('"'))
        elif tag in TYPES and 'DW_AT_declaration' not in at:
            name, where = qualified(die), place(die)
            if name and where:
                found[('type', name)] = where
        elif (tag == 'DW_TAG_subprogram' and 'DW_AT_low_pc' in at) or \
             (tag == 'DW_TAG_variable' and 'DW_AT_location' in at):
            chain = declaration(die)
            if not any('DW_AT_external' in d['at'] for d in chain):
                continue
            parent = chain[-1]['parent']
            if parent['tag'] != 'DW_TAG_compile_unit' and qualified(parent) is None:
                continue
            link = next((d['at']['DW_AT_linkage_name'] for d in chain
                         if 'DW_AT_linkage_name' in d['at']), None)
            where = next((place(d) for d in chain if place(d)), None)
            if link and where:
                found[('symbol', link.strip('"'))] = where
    return unit, found


def programs(bin_dir):
    for name in sorted(os.listdir(bin_dir)):
        path = os.path.join(bin_dir, name)
        if not os.path.isfile(path):
            continue
        with open(path, 'rb') as f:
            magic = f.read(4)
        if magic == b'\x7fELF' and os.access(path, os.X_OK):
            yield path
        elif magic[:2] == b'MZ' and name.lower().endswith(('.exe', '.dll')):
            yield path


def objects(build_dir):
    for root, dirs, files in os.walk(build_dir):
        # GoogleTest's own sources, built for the Windows tests, are not ours to check.
        dirs[:] = [d for d in dirs if d not in ('googletest', 'wineprefix')]
        for f in files:
            if f.endswith(('.o', '.obj')):
                yield os.path.join(root, f)


def demangle(names):
    out = subprocess.run(['c++filt'], input='\n'.join(names), capture_output=True, text=True)
    lines = out.stdout.splitlines()
    return lines if len(lines) == len(names) else names


def main():
    dwarfdump, source, build = sys.argv[1:4]
    maps = [tuple(m.split('=', 1)) for m in sys.argv[4:]]
    paths = TPaths(maps)
    source = os.path.realpath(source)

    # Reading the debug information is the work; four processes share it.
    listed = list(programs(os.path.join(build, 'bin')))
    with concurrent.futures.ProcessPoolExecutor(max_workers=4) as pool:
        program_units = dict(zip(listed, pool.map(
            functools.partial(unit_names, dwarfdump, paths), listed)))
        wanted = set().union(*program_units.values()) if program_units else set()
        units = collections.defaultdict(dict)
        for unit, found in pool.map(functools.partial(definitions, dwarfdump, paths),
                                    list(objects(build))):
            if unit in wanted:
                units[unit].update(found)

    if not program_units:
        print('no programs with debug information in %s/bin' % build)
        return 1
    reported, failures = set(), []
    for program, names in sorted(program_units.items()):
        places = collections.defaultdict(lambda: collections.defaultdict(set))
        for unit in names:
            for key, where in units.get(unit, {}).items():
                places[key][where].add(unit)
        for key, at in sorted(places.items()):
            if len(at) < 2 or not any(p.startswith(source + '/') for p in at):
                continue
            if (key, tuple(sorted(at))) in reported:
                continue
            reported.add((key, tuple(sorted(at))))
            failures.append((os.path.basename(program), key, at))

    symbols = [key[1] for _, key, _ in failures if key[0] == 'symbol']
    readable = dict(zip(symbols, demangle(symbols)))
    for program, (kind, name), at in failures:
        print('%s %s is defined in two places (in %s):' % (kind, readable.get(name, name),
                                                           program))
        for where, in_units in sorted(at.items()):
            print('    %s  from %s' % (where, ', '.join(sorted(in_units))))
    checked = sum(len(u) for u in units.values())
    print('%d programs, %d units, %d definitions checked; %d names defined twice'
          % (len(program_units), len(units), checked, len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
