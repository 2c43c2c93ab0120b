#!/usr/bin/env python3
"""Takes a lenient screenshot of every skin in a folder and measures how the preview
shows them.

usage: scripts/lenient-survey.py [--tool build/tarnwick-tool] [SKIN_DIR]

Lists each skin whose `screenshot --lenient` fails (exit status other than 0), then the
figures:
  - of the object records below the root, the share shown by a real widget or a
    look-alike or hidden as a non-visual component (every record that no placeholder
    stands in for, inline frame records, which show as plain containers, and the
    placeholders of records that are not placed with a size and hold none that is);
  - the share of skins that show no placeholder, and of those with none at all;
  - the look-alikes by the standard class that stands in;
  - of the property records of records that the preview palette shows, the share that
    becomes a liberty line ("skipped"), and the share of event records among them (which
    a preview ignores by design).
Exits with 1 when a screenshot failed.
"""

import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

OBJECT = re.compile(r'^( *)(object|inherited|inline) (?:(\S+): )?(\S+)\r?$')
PROPERTY = re.compile(r'^( *)([A-Za-z_][\w.]*) = ')
LIBERTY = re.compile(r"^lenient: (\S+?): class (\S+) is not carried; "
                     r"(a placeholder|the preview palette|the palette's (\S+) stands in by its name)")
SKIPPED = re.compile(r'^lenient: (\S+)\.([A-Za-z_][\w.]*): skipped \((.*)\)$')
EVENT = re.compile(r'^lenient: (\S+)\.(On\w+|After\w+|Before\w+): event handler')


def records(text):
    """(path, class, property names) of every object record, the root first."""
    out, stack = [], []
    for line in text.splitlines():
        m = OBJECT.match(line)
        if m:
            depth = len(m.group(1)) // 2
            del stack[depth:]
            stack.append(m.group(3) or '')
            out.append(['.'.join(stack), m.group(4), [], depth, m.group(2) == 'inline'])
            continue
        m = PROPERTY.match(line)
        if m and out and len(m.group(1)) // 2 == out[-1][3] + 1 and stack:
            # A property of the innermost open record at that depth.
            depth = len(m.group(1)) // 2 - 1
            for record in reversed(out):
                if record[3] == depth:
                    record[2].append(m.group(2))
                    break
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--tool', default='build/tarnwick-tool')
    parser.add_argument('skins', nargs='?', default='/work/shared/skins/real')
    args = parser.parse_args()

    skins = sorted(os.path.join(args.skins, f) for f in os.listdir(args.skins) if f.endswith('.bin'))
    failures, below_root, placeheld = [], 0, 0
    palette_props, palette_skipped, palette_events = 0, 0, 0
    skipped_why = collections.Counter()
    lookalikes, lookalike_classes = collections.Counter(), collections.defaultdict(collections.Counter)
    none_shown, none_at_all = 0, 0
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    with tempfile.TemporaryDirectory() as out:
        for skin in skins:
            text = subprocess.run([args.tool, 'text', skin], capture_output=True, env=env)
            shot = subprocess.run([args.tool, 'screenshot', '--lenient', skin, '-o', os.path.join(out, 'x.png')],
                                  capture_output=True, env=env)
            if shot.returncode != 0:
                last = shot.stderr.decode('utf-8', 'replace').strip().splitlines()[-1:] or ['']
                failures.append((skin, shot.returncode, last[0]))
                continue
            recs = records(text.stdout.decode('latin-1'))
            below_root += max(0, len(recs) - 1)
            lines = shot.stderr.decode('utf-8', 'replace').splitlines()
            standins = {}
            for line in lines:
                m = LIBERTY.match(line)
                if m:
                    standins[m.group(1)] = m.group(3)
                    if m.group(4):
                        lookalikes[m.group(4)] += 1
                        lookalike_classes[m.group(4)][m.group(2)] += 1
            # The record of an inline frame shows as a plain container of its records; a
            # record that is not placed with a size (a non-visual component with
            # its designer's place, a grid's column with its width) and holds none that is,
            # is a non-visual one.
            inline = {r[0] for r in recs if r[4]}
            sized = set()
            for r in recs:
                if ('Width' in r[2] or 'Height' in r[2]) and ('Left' in r[2] or 'Top' in r[2]):
                    parts = r[0].split('.')
                    sized.update('.'.join(parts[:n]) for n in range(1, len(parts) + 1))
            placeholders = {path for path, kind in standins.items() if kind == 'a placeholder' and path not in inline}
            held = sum(1 for path in placeholders if path in sized)
            placeheld += held
            none_shown += held == 0
            none_at_all += not placeholders
            palette = {path for path, kind in standins.items() if kind != 'a placeholder'}
            palette_props += sum(len(r[2]) for r in recs if r[0] in palette)
            for line in lines:
                m = SKIPPED.match(line)
                if m and m.group(1) in palette:
                    palette_skipped += 1
                    skipped_why[m.group(3)] += 1
                m = EVENT.match(line)
                if m and m.group(1) in palette:
                    palette_events += 1

    for skin, status, last in failures:
        print(f'FAIL {skin}: exit {status}: {last}')
    shown = len(skins) - len(failures)
    print(f'skins: {len(skins)}, screenshots that failed: {len(failures)}')
    if below_root:
        print(f'object records below the root: {below_root}; shown by a real widget or a look-alike or hidden as '
              f'non-visual: {below_root - placeheld} ({100 * (below_root - placeheld) / below_root:.1f} %)')
    if shown:
        print(f'skins that show no placeholder: {none_shown} of {shown} ({100 * none_shown / shown:.1f} %); '
              f'with none at all: {none_at_all} ({100 * none_at_all / shown:.1f} %)')
    if lookalikes:
        print(f'look-alikes: {sum(lookalikes.values())}')
        for cls, n in lookalikes.most_common():
            names = ', '.join(f'{name} {k}' for name, k in lookalike_classes[cls].most_common(6))
            print(f'  {cls} {n}: {names}')
    if palette_props:
        print(f'property records of palette classes: {palette_props}; skipped: {palette_skipped} '
              f'({100 * palette_skipped / palette_props:.2f} %); event handlers ignored: {palette_events} '
              f'({100 * palette_events / palette_props:.1f} %)')
        for why, n in skipped_why.most_common(10):
            print(f'  skipped {n}: {why}')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
