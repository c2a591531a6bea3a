#!/usr/bin/env python3
# Writes platform/font8x8.cpp, the screen font of the virtual PC: code page 437 in 8x8 cells,
# taken by Unicode from a public-domain console font (console-setup) plus our own drawings.
#
# Run by hand when the table needs to change; the build uses the committed output. The fonts are
# tried in order for each character:
#   python3 tools/make_font8x8.py platform/font8x8.cpp \
#       /usr/share/consolefonts/FullGreek-VGA8.psf.gz /usr/share/consolefonts/Uni2-VGA8.psf.gz
import gzip
import struct
import sys

# The graphic characters of the codes below 32 and of 127, as the PC shows them.
CONTROL_GLYPHS = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
]

# Other Unicode characters to try when a font lacks the first choice.
ALTERNATIVES = {
    0x25BA: [0x25B6], 0x25C4: [0x25C0], 0x2302: [0x25B3], 0x25AC: [0x2586],
}

# Glyphs we draw ourselves, as art: '#' a set pixel. "A-B:row" repeats a row over lines A to B.
# Line 0 is the top; unlisted lines are blank.
def art(*lines):
    rows = [0] * 8
    for spec in lines:
        span, _, pattern = spec.rpartition(":")
        first, _, last = span.partition("-")
        for y in range(int(first), int(last or first) + 1):
            rows[y] = int(pattern.replace("#", "1").replace(".", "0"), 2)
    return rows


# Box drawing. Single lines: column 3-4 down, row 4 across. Double lines: columns 2-3 and 5-6
# down, rows 2 and 4 across. Where two double lines meet, each pair turns its own corner.
V1, V2 = "...##...", "..##.##."
BOX_GLYPHS = {
    0xB3: art("0-7:" + V1),
    0xB4: art("0-3:" + V1, "4:#####...", "5-7:" + V1),
    0xB5: art("0-1:" + V1, "2:#####...", "3:" + V1, "4:#####...", "5-7:" + V1),
    0xB6: art("0-3:" + V2, "4:####.##.", "5-7:" + V2),
    0xB7: art("4:#######.", "5-7:" + V2),
    0xB8: art("2:#####...", "3:" + V1, "4:#####...", "5-7:" + V1),
    0xB9: art("0-1:" + V2, "2:####.##.", "3:.....##.", "4:####.##.", "5-7:" + V2),
    0xBA: art("0-7:" + V2),
    0xBB: art("2:#######.", "3:.....##.", "4:####.##.", "5-7:" + V2),
    0xBC: art("0-1:" + V2, "2:####.##.", "3:.....##.", "4:#######."),
    0xBD: art("0-3:" + V2, "4:#######."),
    0xBE: art("0-1:" + V1, "2:#####...", "3:" + V1, "4:#####..."),
    0xBF: art("4:#####...", "5-7:" + V1),
    0xC0: art("0-3:" + V1, "4:...#####"),
    0xC1: art("0-3:" + V1, "4:########"),
    0xC2: art("4:########", "5-7:" + V1),
    0xC3: art("0-3:" + V1, "4:...#####", "5-7:" + V1),
    0xC4: art("4:########"),
    0xC5: art("0-3:" + V1, "4:########", "5-7:" + V1),
    0xC6: art("0-1:" + V1, "2:...#####", "3:" + V1, "4:...#####", "5-7:" + V1),
    0xC7: art("0-3:" + V2, "4:..##.###", "5-7:" + V2),
    0xC8: art("0-1:" + V2, "2:..##.###", "3:..##....", "4:..######"),
    0xC9: art("2:..######", "3:..##....", "4:..##.###", "5-7:" + V2),
    0xCA: art("0-1:" + V2, "2:####.###", "4:########"),
    0xCB: art("2:########", "4:####.###", "5-7:" + V2),
    0xCC: art("0-1:" + V2, "2:..##.###", "3:..##....", "4:..##.###", "5-7:" + V2),
    0xCD: art("2:########", "4:########"),
    0xCE: art("0-1:" + V2, "2:####.###", "4:####.###", "5-7:" + V2),
    0xCF: art("0-1:" + V1, "2:########", "4:########"),
    0xD0: art("0-3:" + V2, "4:########"),
    0xD1: art("2:########", "4:########", "5-7:" + V1),
    0xD2: art("4:########", "5-7:" + V2),
    0xD3: art("0-3:" + V2, "4:..######"),
    0xD4: art("0-1:" + V1, "2:...#####", "3:" + V1, "4:...#####"),
    0xD5: art("2:...#####", "3:" + V1, "4:...#####", "5-7:" + V1),
    0xD6: art("4:..######", "5-7:" + V2),
    0xD7: art("0-3:" + V2, "4:########", "5-7:" + V2),
    0xD8: art("0-1:" + V1, "2:########", "3:" + V1, "4:########", "5-7:" + V1),
    0xD9: art("0-3:" + V1, "4:#####..."),
    0xDA: art("4:...#####", "5-7:" + V1),
}

# The note sign the ear trainer's texts use, the characters the console fonts lack, and the
# Greek and mathematical signs they draw in another order.
OWN_GLYPHS = {
    0x00: art(),
    0x0D: art("0:...##...", "1:...###..", "2:...####.", "3:...##.##", "4:...##..#",
              "5:.####...", "6:#####...", "7:.###...."),  # eighth note
    0x20: art(),
    0x9E: art("0:###.....", "1-2:##.##.#.", "3:###..###", "4-5:##....#.", "6:##....##"),  # Pts
    0xE0: art("2:.###.##.", "3:##.###..", "4:##..#...", "5:##.###..", "6:.###.##."),
    0xE1: art("0:.####...", "1:##..##..", "2:##.##...", "3:##..##..", "4:##...##.",
              "5:##..##..", "6:##.##...", "7:##......"),
    0xE2: art("0:#######.", "1:##...##.", "2-6:##......"),
    0xE3: art("1:#######.", "2-6:.##.##.."),
    0xE4: art("0:#######.", "1:##...##.", "2:.##.....", "3:..##....", "4:.##.....",
              "5:##...##.", "6:#######."),
    0xE5: art("2:.######.", "3-5:##.##...", "6:.###...."),
    0xE7: art("1:.###.##.", "2:##.###..", "3-6:...##..."),
    0xE8: art("0:######..", "1:..##....", "2:.####...", "3-4:##..##..", "5:.####...",
              "6:..##....", "7:######.."),
    0xE9: art("0:..###...", "1:.##.##..", "2:##...##.", "3:#######.", "4:##...##.",
              "5:.##.##..", "6:..###..."),
    0xEA: art("0:..###...", "1:.##.##..", "2-3:##...##.", "4-5:.##.##..", "6:###.###."),
    0xEB: art("0:..###...", "1:.##.....", "2:..##....", "3:.#####..", "4-5:##..##..",
              "6:.####..."),
    0xEC: art("2:.######.", "3-4:##.##.##", "5:.######."),
    0xED: art("0:.....##.", "1:....##..", "2:.######.", "3-4:##.##.##", "5:.######.",
              "6:.##.....", "7:##......"),
    0xEE: art("0:..####..", "1:.##.....", "2:##......", "3:######..", "4:##......",
              "5:.##.....", "6:..####.."),
    0xEF: art("0:.####...", "1-6:##..##.."),
    0xF0: art("1:######..", "3:######..", "5:######.."),
    0xFF: art(),  # no-break space
}
OWN_GLYPHS.update(BOX_GLYPHS)


def mirrored(rows):
    """Left-right mirror within columns 0-6: column 7 stays the blank gap between characters."""
    return [(int(f"{r:08b}"[::-1], 2) << 1) & 0xFF for r in rows]


def code_to_unicode(code):
    if code < 32:
        return CONTROL_GLYPHS[code]
    if code == 127:
        return 0x2302
    return ord(bytes([code]).decode("cp437"))


def read_psf(path):
    """Answers (glyph rows by Unicode code point) for an 8-pixel-wide PSF1 or PSF2 font."""
    data = gzip.open(path).read() if path.endswith(".gz") else open(path, "rb").read()
    by_unicode = {}
    if data[:2] == b"\x36\x04":
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        offset = 4
        glyphs = [data[offset + i * height: offset + (i + 1) * height] for i in range(count)]
        if mode & 2:  # Unicode table: 16-bit entries per glyph, ended by 0xFFFF
            pos = offset + count * height
            for index in range(count):
                while pos + 1 < len(data):
                    (value,) = struct.unpack_from("<H", data, pos)
                    pos += 2
                    if value == 0xFFFF:
                        break
                    if value != 0xFFFE:
                        by_unicode.setdefault(value, glyphs[index])
    elif data[:4] == b"\x72\xb5\x4a\x86":
        _, header, flags, count, size, height, width = struct.unpack_from("<7I", data, 4)
        if width > 8:
            raise SystemExit(f"{path}: glyphs are {width} pixels wide, not 8")
        glyphs = [data[header + i * size: header + (i + 1) * size] for i in range(count)]
        if flags & 1:  # UTF-8 table: sequences per glyph separated by 0xFE, ended by 0xFF
            pos = header + count * size
            for index in range(count):
                end = data.index(b"\xff", pos)
                for seq in data[pos:end].split(b"\xfe"):
                    text = seq.decode("utf-8", "replace")
                    if len(text) >= 1:
                        by_unicode.setdefault(ord(text[0]), glyphs[index])
                pos = end + 1
    else:
        raise SystemExit(f"{path}: not a PSF font")
    if height != 8:
        raise SystemExit(f"{path}: glyphs are {height} rows high, not 8")
    return by_unicode


def build_table(fonts):
    """The 256 glyphs: our own drawings first, then the first font that has the character."""
    table = []
    missing = []
    for code in range(256):
        if code in OWN_GLYPHS:
            table.append(list(OWN_GLYPHS[code]))
            continue
        point = code_to_unicode(code)
        rows = None
        for candidate in [point] + ALTERNATIVES.get(point, []):
            rows = next((list(f[candidate]) for f in fonts if candidate in f), None)
            if rows is not None:
                break
        if rows is None:
            missing.append(code)
            rows = [0] * 8
        table.append(rows)
    # The reversed not sign comes before the not sign: mirror it once the table is complete.
    if 0xA9 in missing:
        missing.remove(0xA9)
        table[0xA9] = mirrored(table[0xAA])
    return table, missing


def write_cpp(table, path):
    with open(path, "w") as out:
        out.write("// The 8x8 screen font of the virtual PC: code page 437, one byte a row, leftmost pixel\n"
                  "// in the top bit. Generated by tools/make_font8x8.py: edit the generator, not this.\n")
        out.write('#include "platform/font8x8.h"\n\nnamespace pc {\n\n')
        out.write("const uint8_t kFont8x8[256][8] = {\n")
        for code, rows in enumerate(table):
            cells = ", ".join(f"0x{r:02X}" for r in rows)
            shown = "" if code < 32 or code == 127 or code >= 128 else f" '{chr(code)}'"
            if shown == " '\\'":
                shown = " backslash"
            out.write(f"    {{{cells}}},  // 0x{code:02X}{shown}\n")
        out.write("};\n\n}  // namespace pc\n")


def main():
    if len(sys.argv) < 3:
        raise SystemExit("usage: make_font8x8.py OUTPUT.cpp FONT.psf[.gz]...")
    table, missing = build_table([read_psf(path) for path in sys.argv[2:]])
    if missing:
        raise SystemExit("no glyph for codes " + ", ".join(f"0x{c:02X}" for c in missing))
    write_cpp(table, sys.argv[1])


if __name__ == "__main__":
    main()
