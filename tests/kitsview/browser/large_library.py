"""A board library description of 1,499 shapes, the most a library holds,
for mkboardlib (tests/fixtures/tools/mkboardlib.cpp): names of several
families so that a search finds some and not others, outlines of several
sizes, one to sixteen pads and an arc on every third shape."""

MOST_PARTS = 1499
FAMILIES = ["R", "C", "SOT", "DIP", "QFN", "J", "LED", "XTAL"]


def shape_names(count=MOST_PARTS):
    return [f"{FAMILIES[i % len(FAMILIES)]}{i:04d}" for i in range(count)]


def description(count=MOST_PARTS):
    lines = ["# Written by large_library.py"]
    for i, name in enumerate(shape_names(count)):
        half_x = 60 + 20 * (i % 17)
        half_y = 40 + 15 * (i % 11)
        pads = 1 + i % 16
        lines += [f"shape {name}", f"header {name}", "header 0 0 0 0 0 100", "header 0.000000",
                  f"outline {-half_x} {-half_y} {half_x} {-half_y} {half_x} {half_y} "
                  f"{-half_x} {half_y} {-half_x} {-half_y}"]
        for pad in range(pads):
            x = -half_x + 20 + (2 * half_x - 40) * pad // max(1, pads - 1)
            lines.append(f"pad 0 1 ffffffff {x} {-half_y + 20} {pad + 1}")
        if i % 3 == 0:
            lines.append(f"arc 0 {half_y} 20 11520 11520")
        lines.append(f"attr VALUE={name}")
    return "\n".join(lines) + "\n"


def write(path, count=MOST_PARTS):
    with open(path, "w", encoding="ascii") as out:
        out.write(description(count))
