#!/usr/bin/env python3
"""Draws the shell's icons and the Tip of the Day picture.

Every image is described below in a 32 by 32 unit space (the picture in its
own pixel space), rendered with 4x4 supersampling and written as .ico
(32x32 and 16x16, 32-bit with alpha) or as a 24-bit .bmp.
Run: python3 make_images.py [output folder]
"""
import math
import os
import struct
import sys

SS = 4  # supersampling factor


class Canvas:
    def __init__(self, width, height, scale):
        self.w, self.h, self.s = width * SS, height * SS, scale * SS
        self.px = [[(0, 0, 0, 0)] * self.w for _ in range(self.h)]

    def _plot(self, x, y, color):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = color

    def fill(self, inside, color, box):
        x0, y0, x1, y1 = (max(0, int(v * self.s)) for v in box)
        for y in range(y0, min(self.h, y1 + 1)):
            for x in range(x0, min(self.w, x1 + 1)):
                if inside((x + 0.5) / self.s, (y + 0.5) / self.s):
                    self._plot(x, y, color)

    def rect(self, x0, y0, x1, y1, color):
        self.fill(lambda x, y: x0 <= x < x1 and y0 <= y < y1, color, (x0, y0, x1, y1))

    def circle(self, cx, cy, r, color, inner=0.0):
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            return inner <= d <= r
        self.fill(inside, color, (cx - r, cy - r, cx + r, cy + r))

    def polygon(self, points, color):
        def inside(x, y):
            hit = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    hit = not hit
            return hit
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.fill(inside, color, (min(xs), min(ys), max(xs), max(ys)))

    def line(self, points, width, color):
        half = width / 2
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            def inside(x, y, ax=ax, ay=ay, bx=bx, by=by):
                dx, dy = bx - ax, by - ay
                t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
                return math.hypot(x - ax - t * dx, y - ay - t * dy) <= half
            self.fill(inside, color, (min(ax, bx) - half, min(ay, by) - half,
                                      max(ax, bx) + half, max(ay, by) + half))

    def frame(self, x0, y0, x1, y1, width, color):
        self.rect(x0, y0, x1, y0 + width, color)
        self.rect(x0, y1 - width, x1, y1, color)
        self.rect(x0, y0, x0 + width, y1, color)
        self.rect(x1 - width, y0, x1, y1, color)

    def pixels(self, size=None):
        """Averages the supersampled pixels down to size x size (or full size)."""
        w = size or self.w // SS
        h = size or self.h // SS
        fx, fy = self.w // w, self.h // h
        out = []
        for y in range(h):
            row = []
            for x in range(w):
                acc = [0, 0, 0, 0]
                for sy in range(fy):
                    for sx in range(fx):
                        r, g, b, a = self.px[y * fy + sy][x * fx + sx]
                        acc[0] += r * a
                        acc[1] += g * a
                        acc[2] += b * a
                        acc[3] += a
                n = fx * fy
                a = acc[3]
                row.append((acc[0] // a, acc[1] // a, acc[2] // a, a // n) if a else (0, 0, 0, 0))
            out.append(row)
        return out


OPAQUE = 255
BLACK = (0, 0, 0, OPAQUE)
WHITE = (255, 255, 255, OPAQUE)
GREY = (128, 128, 128, OPAQUE)
LIGHT = (214, 214, 214, OPAQUE)
NAVY = (24, 48, 128, OPAQUE)
BLUE = (48, 104, 200, OPAQUE)
SKY = (150, 200, 245, OPAQUE)
GREEN = (24, 120, 56, OPAQUE)
LEAF = (96, 184, 96, OPAQUE)
COPPER = (212, 150, 48, OPAQUE)
YELLOW = (244, 208, 64, OPAQUE)
RED = (200, 40, 40, OPAQUE)
ORANGE = (232, 120, 32, OPAQUE)


def draw_shell(c):
    """The program: a chip with a V of traces on a blue ground."""
    c.rect(2, 2, 30, 30, NAVY)
    c.rect(4, 4, 28, 28, BLUE)
    for i in range(4):
        y = 8 + i * 5
        c.rect(0, y, 4, y + 2, COPPER)
        c.rect(28, y, 32, y + 2, COPPER)
    c.line([(9, 9), (16, 24), (23, 9)], 3.5, YELLOW)
    c.circle(9, 9, 2.5, WHITE)
    c.circle(23, 9, 2.5, WHITE)
    c.circle(16, 24, 2.5, WHITE)


def draw_about(c):
    """The maker: a board outline with three pads and a trace."""
    c.rect(3, 5, 29, 27, GREEN)
    c.frame(3, 5, 29, 27, 1.5, BLACK)
    c.line([(8, 11), (16, 11), (24, 21)], 2.5, COPPER)
    for x, y in ((8, 11), (24, 21), (9, 21)):
        c.circle(x, y, 3, COPPER)
        c.circle(x, y, 1.2, BLACK)


def draw_new(c):
    c.polygon([(7, 3), (20, 3), (26, 9), (26, 29), (7, 29)], WHITE)
    c.line([(7, 3), (20, 3), (26, 9), (26, 29), (7, 29), (7, 3)], 1.6, BLACK)
    c.polygon([(20, 3), (20, 9), (26, 9)], LIGHT)
    c.line([(20, 3), (20, 9), (26, 9)], 1.4, BLACK)
    c.circle(24, 24, 5, YELLOW)
    c.line([(24, 20), (24, 28)], 1.5, ORANGE)
    c.line([(20, 24), (28, 24)], 1.5, ORANGE)


def draw_open(c):
    c.polygon([(2, 8), (11, 8), (13, 11), (26, 11), (26, 27), (2, 27)], (200, 160, 56, OPAQUE))
    c.polygon([(6, 15), (31, 15), (26, 27), (2, 27)], YELLOW)
    c.line([(2, 8), (11, 8), (13, 11), (26, 11), (26, 15)], 1.4, BLACK)
    c.line([(6, 15), (31, 15), (26, 27), (2, 27), (2, 8)], 1.4, BLACK)


def draw_save(c):
    c.rect(4, 4, 28, 28, NAVY)
    c.rect(9, 4, 23, 13, WHITE)
    c.rect(18, 6, 21, 11, NAVY)
    c.rect(8, 17, 24, 28, LIGHT)
    c.line([(10, 21), (22, 21)], 1.2, GREY)
    c.line([(10, 24), (22, 24)], 1.2, GREY)


def draw_library(c):
    """Schematic library manager: three books on a shelf."""
    for x, color in ((4, RED), (11, BLUE), (18, GREEN)):
        c.rect(x, 6, x + 6, 26, color)
        c.frame(x, 6, x + 6, 26, 1, BLACK)
        c.rect(x + 1.5, 10, x + 4.5, 12, WHITE)
    c.polygon([(24, 8), (29, 9), (25, 26), (20, 25)], ORANGE)
    c.line([(24, 8), (29, 9), (25, 26), (20, 25), (24, 8)], 1, BLACK)
    c.rect(2, 26, 30, 29, GREY)


def draw_schematic(c):
    """Schematic editor: a resistor and a capacitor on a sheet."""
    c.rect(3, 3, 29, 29, WHITE)
    c.frame(3, 3, 29, 29, 1.2, GREY)
    c.line([(5, 12), (9, 12), (11, 8), (14, 16), (17, 8), (20, 16), (22, 12), (27, 12)], 1.8, BLUE)
    c.line([(5, 23), (14, 23)], 1.8, BLUE)
    c.line([(14, 18), (14, 28)], 2.2, RED)
    c.line([(18, 18), (18, 28)], 2.2, RED)
    c.line([(18, 23), (27, 23)], 1.8, BLUE)


def draw_board(c):
    """Board editor: a green board with traces and pads."""
    c.rect(2, 4, 30, 28, GREEN)
    c.frame(2, 4, 30, 28, 1, BLACK)
    c.line([(6, 9), (14, 9), (20, 16), (26, 16)], 2, COPPER)
    c.line([(6, 22), (12, 22), (16, 18)], 2, COPPER)
    c.rect(18, 19, 27, 25, BLACK)
    for x, y in ((6, 9), (26, 16), (6, 22)):
        c.circle(x, y, 2.6, COPPER)
        c.circle(x, y, 1, BLACK)


def draw_update(c):
    """Live Update: a globe with a circling arrow."""
    c.circle(16, 16, 12, SKY)
    c.polygon([(10, 8), (16, 7), (18, 12), (13, 15), (9, 13)], LEAF)
    c.polygon([(17, 17), (24, 15), (25, 22), (19, 25)], LEAF)
    c.circle(16, 16, 12, NAVY, inner=10.8)
    c.circle(16, 16, 15.5, GREEN, inner=13.5)
    c.rect(0, 13, 32, 19, (0, 0, 0, 0))
    c.polygon([(26, 11), (32, 11), (29, 16)], GREEN)
    c.polygon([(0, 21), (6, 21), (3, 16)], GREEN)


def draw_design_manager(c):
    """Design Manager: a magnifier over a checked sheet."""
    c.rect(3, 3, 22, 27, WHITE)
    c.frame(3, 3, 22, 27, 1.2, GREY)
    c.line([(6, 13), (10, 18), (18, 7)], 2.4, GREEN)
    c.circle(20, 19, 7, SKY)
    c.circle(20, 19, 7, NAVY, inner=5.4)
    c.line([(25, 24), (30, 29)], 3.4, NAVY)


def draw_tip_picture(c):
    """Tip of the Day: a light page with a bulb; the text area stays light."""
    w, h = 249, 179
    c.rect(0, 0, w, h, (236, 240, 248, OPAQUE))
    c.rect(0, 0, w, 34, NAVY)
    c.rect(0, 34, w, 37, YELLOW)
    c.circle(22, 17, 10, YELLOW)
    c.rect(18, 26, 26, 31, LIGHT)
    c.line([(19, 17), (22, 21), (25, 17)], 1.5, ORANGE)
    for i in range(6):
        x = 42 + i * 32
        c.rect(x, 12, x + 24, 22, BLUE)
    c.frame(0, 0, w, h, 2, GREY)


def write_ico(path, canvas):
    images = []
    for size in (32, 16):
        rows = canvas.pixels(size)
        xor = b"".join(struct.pack("<BBBB", b, g, r, a) for row in reversed(rows) for r, g, b, a in row)
        mask_row = ((size + 31) // 32) * 4
        mask = b""
        for row in reversed(rows):
            bits = bytearray(mask_row)
            for x, (_, _, _, a) in enumerate(row):
                if a < 128:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bytes(bits)
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        images.append((size, header + xor + mask))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in images)
    with open(path, "wb") as f:
        f.write(out)


def write_bmp(path, canvas):
    rows = canvas.pixels()
    w, h = len(rows[0]), len(rows)
    stride = (w * 3 + 3) & ~3
    body = b""
    for row in reversed(rows):
        line = b"".join(struct.pack("<BBB", b, g, r) for r, g, b, _ in row)
        body += line + b"\0" * (stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(body), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(head + info + body)


ICONS = {
    "shell.ico": draw_shell,
    "about.ico": draw_about,
    "new.ico": draw_new,
    "open.ico": draw_open,
    "save.ico": draw_save,
    "library_manager.ico": draw_library,
    "schematic_editor.ico": draw_schematic,
    "board_editor.ico": draw_board,
    "live_update.ico": draw_update,
    "design_manager.ico": draw_design_manager,
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, draw in ICONS.items():
        canvas = Canvas(32, 32, 1)
        draw(canvas)
        write_ico(os.path.join(out, name), canvas)
    picture = Canvas(249, 179, 1)
    draw_tip_picture(picture)
    write_bmp(os.path.join(out, "tip_picture.bmp"), picture)


if __name__ == "__main__":
    main()
