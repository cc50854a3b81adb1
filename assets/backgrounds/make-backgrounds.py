#!/usr/bin/env python3
"""Draws the page-background picture sets of the classic chooser.

Box: grids, Spot: dots, Grain: patterns (all seamless tiles), Teaching: lined pages at
full page size, Meetings: meeting templates at 4000 x 2250. Every picture gets a miniature
under "miniature/". Only the standard library is used; run it from this folder to redraw
the pictures.
"""
import math
import os
import struct
import zlib

PAGE_W, PAGE_H = 1920, 1080
TILE_MINIATURE = 60
PAGE_MINIATURE = 160
PAGE_CROP = 640  # the top-left corner of a page that its miniature shows
MEETING_W, MEETING_H = 4000, 2250
MEETING_MINIATURE = 100

WHITE = (255, 255, 255)
CREAM = (253, 248, 230)
BOARD_GREEN = (38, 78, 60)
BOARD_BLACK = (40, 44, 48)
GREY = (200, 200, 200)
DARK_GREY = (140, 140, 140)
BLUE = (150, 190, 230)
DARK_BLUE = (70, 120, 190)
RED = (225, 90, 90)
GREEN = (120, 190, 140)
PINK = (235, 170, 200)
ORANGE = (240, 180, 110)
CHALK = (225, 230, 225)
PURPLE = (180, 160, 220)


class Canvas:
    """A paletted picture; drawing wraps at the edges so that tiles join seamlessly."""

    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.palette = [background]
        self.rows = [bytearray(width) for _ in range(height)]

    def ink(self, colour):
        if colour not in self.palette:
            self.palette.append(colour)
        return self.palette.index(colour)

    def hline(self, y, colour, thickness=1, x0=0, x1=None, dash=0):
        index = self.ink(colour)
        x1 = self.width if x1 is None else x1
        for t in range(thickness):
            row = self.rows[(y + t) % self.height]
            if dash:
                for x in range(x0, x1):
                    if (x // dash) % 2 == 0:
                        row[x % self.width] = index
            else:
                row[x0:x1] = bytes([index]) * (x1 - x0)

    def vline(self, x, colour, thickness=1, y0=0, y1=None):
        index = self.ink(colour)
        y1 = self.height if y1 is None else y1
        for y in range(y0, y1):
            row = self.rows[y % self.height]
            for t in range(thickness):
                row[(x + t) % self.width] = index

    def disc(self, cx, cy, radius, colour):
        index = self.ink(colour)
        r = int(math.ceil(radius))
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= radius * radius:
                    self.rows[(cy + dy) % self.height][(cx + dx) % self.width] = index

    def rect(self, x0, y0, x1, y1, colour):
        """Fills the rectangle [x0, x1) x [y0, y1), which must lie inside the picture."""
        index = self.ink(colour)
        for y in range(y0, y1):
            self.rows[y][x0:x1] = bytes([index]) * (x1 - x0)

    def frame(self, x0, y0, x1, y1, colour, thickness):
        self.rect(x0, y0, x1, y0 + thickness, colour)
        self.rect(x0, y1 - thickness, x1, y1, colour)
        self.rect(x0, y0, x0 + thickness, y1, colour)
        self.rect(x1 - thickness, y0, x1, y1, colour)

    def pixels(self, function, colour):
        """Sets every pixel for which function(x, y) holds."""
        index = self.ink(colour)
        for y in range(self.height):
            row = self.rows[y]
            for x in range(self.width):
                if function(x, y):
                    row[x] = index

    def rgb(self, x, y):
        return self.palette[self.rows[y % self.height][x % self.width]]


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)


def write_png(path, width, height, colour_type, raw_rows, palette=None):
    data = b''.join(b'\x00' + bytes(row) for row in raw_rows)
    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0))
    if palette:
        png += chunk(b'PLTE', b''.join(bytes(c) for c in palette))
    png += chunk(b'IDAT', zlib.compress(data, 9))
    png += chunk(b'IEND', b'')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as out:
        out.write(png)


def save(canvas, path):
    write_png(path, canvas.width, canvas.height, 3, canvas.rows, canvas.palette)


def save_miniature(canvas, path, source, size):
    """Averages a source x source corner (repeating the picture) down to size x size."""
    factor = source / size
    rows = []
    for my in range(size):
        row = bytearray()
        y0, y1 = int(my * factor), int((my + 1) * factor)
        for mx in range(size):
            x0, x1 = int(mx * factor), int((mx + 1) * factor)
            total = [0, 0, 0]
            for y in range(y0, y1):
                for x in range(x0, x1):
                    c = canvas.rgb(x, y)
                    total[0] += c[0]
                    total[1] += c[1]
                    total[2] += c[2]
            count = (y1 - y0) * (x1 - x0)
            row += bytes(round(v / count) for v in total)
        rows.append(row)
    write_png(path, size, size, 2, rows)


def tile_size(step, low=96):
    """The smallest multiple of step that is at least low."""
    return step * max(1, -(-low // step))


# --- Grids -------------------------------------------------------------------------
def grids():
    plain = [(10, GREY, WHITE), (15, GREY, WHITE), (20, GREY, WHITE), (25, GREY, WHITE),
             (30, GREY, WHITE), (40, GREY, WHITE), (50, GREY, WHITE), (20, BLUE, WHITE),
             (30, BLUE, WHITE), (40, BLUE, WHITE), (20, GREEN, WHITE), (30, GREEN, WHITE),
             (20, PINK, WHITE), (30, ORANGE, WHITE), (20, GREY, CREAM), (30, BLUE, CREAM),
             (20, CHALK, BOARD_GREEN), (40, CHALK, BOARD_GREEN), (20, CHALK, BOARD_BLACK),
             (40, CHALK, BOARD_BLACK), (25, PURPLE, WHITE), (60, GREY, WHITE),
             (15, BLUE, WHITE)]
    for step, line, background in plain:
        size = tile_size(step)
        c = Canvas(size, size, background)
        for k in range(0, size, step):
            c.hline(k, line)
            c.vline(k, line)
        yield c
    # Squared paper with a stronger line every fifth square.
    major = [(5, GREY, DARK_GREY, WHITE), (8, GREY, DARK_GREY, WHITE), (10, GREY, DARK_GREY, WHITE),
             (5, BLUE, DARK_BLUE, WHITE), (8, BLUE, DARK_BLUE, WHITE), (10, BLUE, DARK_BLUE, WHITE),
             (5, GREEN, (60, 140, 90), WHITE), (10, ORANGE, (200, 120, 50), WHITE),
             (6, PINK, RED, WHITE), (8, GREY, DARK_GREY, CREAM), (10, CHALK, WHITE, BOARD_GREEN)]
    for step, minor, strong, background in major:
        size = step * 5
        c = Canvas(size, size, background)
        for k in range(0, size, step):
            c.hline(k, minor)
            c.vline(k, minor)
        c.hline(0, strong)
        c.vline(0, strong)
        yield c
    # Thick lines and lines in one direction only.
    for step, line, thickness in [(40, GREY, 2), (60, BLUE, 2), (50, GREEN, 3)]:
        size = tile_size(step)
        c = Canvas(size, size, WHITE)
        for k in range(0, size, step):
            c.hline(k, line, thickness)
            c.vline(k, line, thickness)
        yield c
    for step, line in [(30, GREY), (30, BLUE)]:
        size = tile_size(step)
        c = Canvas(size, size, WHITE)
        for k in range(0, size, step):
            c.vline(k, line)
        yield c
    for step, line in [(30, GREY), (30, BLUE)]:
        size = tile_size(step)
        c = Canvas(size, size, WHITE)
        for k in range(0, size, step):
            c.hline(k, line)
        yield c
    # Dashed grids.
    for step, line in [(20, GREY), (40, BLUE)]:
        size = tile_size(step)
        c = Canvas(size, size, WHITE)
        index = c.ink(line)
        for k in range(0, size, step):
            for m in range(size):
                if (m // 4) % 2 == 0:
                    c.rows[k][m] = index
                    c.rows[m][k] = index
        yield c


# --- Dots --------------------------------------------------------------------------
def dots():
    looks = [(10, 1, GREY, WHITE), (15, 1, GREY, WHITE), (20, 1, DARK_GREY, WHITE),
             (20, 1.5, DARK_GREY, WHITE), (25, 1.5, DARK_GREY, WHITE), (30, 2, DARK_GREY, WHITE),
             (40, 2, DARK_GREY, WHITE), (20, 1.5, DARK_BLUE, WHITE), (30, 2, DARK_BLUE, WHITE),
             (20, 1.5, (60, 140, 90), WHITE), (30, 2, RED, WHITE), (20, 1.5, DARK_GREY, CREAM),
             (30, 2, DARK_BLUE, CREAM), (20, 1.5, CHALK, BOARD_GREEN), (40, 2, CHALK, BOARD_GREEN),
             (20, 1.5, CHALK, BOARD_BLACK), (40, 2, CHALK, BOARD_BLACK), (50, 3, DARK_GREY, WHITE)]
    for step, radius, ink, background in looks:
        size = tile_size(step)
        c = Canvas(size, size, background)
        for y in range(0, size, step):
            for x in range(0, size, step):
                c.disc(x, y, radius, ink)
        yield c
    # Isometric dots: every other row shifted by half a step.
    for step, ink in [(20, DARK_GREY), (30, DARK_BLUE)]:
        size = step * 6
        c = Canvas(size, size, WHITE)
        for row, y in enumerate(range(0, size, step)):
            for x in range(0, size, step):
                c.disc(x + (step // 2 if row % 2 else 0), y, 1.5, ink)
        yield c
    # Coloured dots and dots with a soft shadow below and to the right.
    coloured = [(25, 2, PURPLE, WHITE), (25, 2, (60, 140, 90), CREAM), (30, 2.5, ORANGE, WHITE),
                (20, 1.5, PINK, WHITE), (50, 4, BLUE, WHITE)]
    for step, radius, ink, background in coloured:
        size = tile_size(step, 100)
        c = Canvas(size, size, background)
        for y in range(0, size, step):
            for x in range(0, size, step):
                c.disc(x, y, radius, ink)
        yield c
    shadowed = [(25, 3, DARK_GREY, WHITE), (50, 5, DARK_BLUE, WHITE), (50, 5, CHALK, BOARD_GREEN),
                (25, 3, DARK_GREY, CREAM), (50, 6, RED, WHITE)]
    for step, radius, ink, background in shadowed:
        size = tile_size(step, 100)
        c = Canvas(size, size, background)
        shadow = tuple((a + 2 * b) // 3 for a, b in zip(ink, background))
        for y in range(0, size, step):
            for x in range(0, size, step):
                c.disc(x + step // 2 + 2, y + step // 2 + 2, radius, shadow)
                c.disc(x + step // 2, y + step // 2, radius, ink)
        yield c


# --- Patterns ----------------------------------------------------------------------
def patterns():
    s = 96

    def pattern(function, ink, background=WHITE, size=s):
        c = Canvas(size, size, background)
        c.pixels(function, ink)
        return c

    yield pattern(lambda x, y: (x + y) % 16 < 2, GREY)
    yield pattern(lambda x, y: (x - y) % 16 < 2, BLUE)
    yield pattern(lambda x, y: (x + y) % 16 < 2 or (x - y) % 16 < 2, GREY)
    yield pattern(lambda x, y: (x // 24 + y // 24) % 2 == 0, (238, 238, 238))
    yield pattern(lambda x, y: (x // 12 + y // 12) % 2 == 0, (230, 240, 250))
    # Bricks.
    yield pattern(lambda x, y: y % 24 == 0 or (x + (12 if (y // 24) % 2 else 0)) % 48 == 0,
                  DARK_GREY, CREAM)
    # Waves.
    yield pattern(lambda x, y: abs(((y + 6 * math.sin(2 * math.pi * x / 48)) % 16) - 8) < 1,
                  BLUE)
    # Triangles.
    yield pattern(lambda x, y: y % 24 == 0 or (x + y) % 48 == 0 or (x - y) % 48 == 0, GREY)
    # Herringbone.
    yield pattern(lambda x, y: ((x + y) % 12 < 2) if (x // 24) % 2 == 0 else ((x - y) % 12 < 2),
                  (190, 170, 140), CREAM)
    # Small crosses.
    yield pattern(lambda x, y: (x % 24 in (11, 12) and 8 <= y % 24 < 16)
                  or (y % 24 in (11, 12) and 8 <= x % 24 < 16), DARK_GREY)
    # Rings.
    yield pattern(lambda x, y: 6 <= math.hypot(x % 32 - 16, y % 32 - 16) < 8, PINK)
    # Diamonds.
    yield pattern(lambda x, y: abs(x % 32 - 16) + abs(y % 32 - 16) < 8, (225, 235, 225))
    # Stripes.
    yield pattern(lambda x, y: x % 24 < 12, (240, 244, 250))
    yield pattern(lambda x, y: y % 24 < 12, (250, 244, 236))
    # Fine linen.
    yield pattern(lambda x, y: (x % 4 == 0) != (y % 4 == 0), (230, 226, 216), CREAM)
    # Scales.
    yield pattern(lambda x, y: abs(math.hypot(x % 32 - 16, (y + (16 if (x // 32) % 2 else 0)) % 32)
                                   - 16) < 1, GREEN)
    # Chalk patterns on the boards.
    yield pattern(lambda x, y: (x + y) % 24 < 1 or (x - y) % 24 < 1, (90, 120, 100), BOARD_GREEN)
    yield pattern(lambda x, y: abs(x % 32 - 16) + abs(y % 32 - 16) == 15, (90, 96, 104), BOARD_BLACK)


# --- Lined pages -------------------------------------------------------------------
def page(background=WHITE):
    return Canvas(PAGE_W, PAGE_H, background)


def ruled(step, line=BLUE, background=WHITE, margin=None, top=0, thickness=1):
    c = page(background)
    for y in range(top, PAGE_H, step):
        c.hline(y, line, thickness)
    if margin:
        c.vline(margin, RED, 2)
    return c


def lined_pages():
    yield ruled(48, margin=160, top=120)                      # wide ruled
    yield ruled(36, margin=160, top=108)                      # college ruled
    yield ruled(28)                                           # narrow ruled
    c = page()                                                 # first writing lines
    for y in range(96, PAGE_H - 96, 120):
        c.hline(y, DARK_BLUE, 2)
        c.hline(y + 40, BLUE, 1, dash=12)
        c.hline(y + 80, DARK_BLUE, 2)
    yield c
    c = page()                                                 # four-line copybook
    for y in range(80, PAGE_H - 80, 112):
        c.hline(y, GREY)
        c.hline(y + 24, BLUE)
        c.hline(y + 48, BLUE)
        c.hline(y + 72, GREY)
    yield c
    c = page()                                                 # music staves
    for y in range(90, PAGE_H - 120, 150):
        for k in range(5):
            c.hline(y + 14 * k, (60, 60, 60))
    yield c
    c = ruled(36, top=108)                                     # note-taking page
    c.vline(480, RED, 2, 0, PAGE_H - 240)
    c.hline(PAGE_H - 240, RED, 2)
    yield c
    c = page()                                                 # squared maths paper
    for k in range(0, PAGE_W, 30):
        c.vline(k, GREY)
    for k in range(0, PAGE_H, 30):
        c.hline(k, GREY)
    c.vline(150, RED, 2)
    yield c
    c = page()                                                 # millimetre paper
    for k in range(0, PAGE_W, 10):
        c.vline(k, (250, 200, 160) if k % 50 else (235, 150, 90))
    for k in range(0, PAGE_H, 10):
        c.hline(k, (250, 200, 160) if k % 50 else (235, 150, 90))
    yield c
    yield ruled(40)                                            # plain ruled, repeats evenly
    c = page()                                                 # dotted lines
    for y in range(60, PAGE_H, 48):
        c.hline(y, DARK_GREY, 1, dash=3)
    yield c
    yield ruled(40, line=(205, 190, 150), background=CREAM, margin=140, top=100)
    yield ruled(60, line=(90, 130, 110), background=BOARD_GREEN, top=60, thickness=2)
    c = page(BOARD_BLACK)                                      # squared board
    for k in range(0, PAGE_W, 60):
        c.vline(k, (90, 96, 104))
    for k in range(0, PAGE_H, 60):
        c.hline(k, (90, 96, 104))
    yield c
    c = ruled(36, top=108)                                     # two columns
    c.vline(PAGE_W // 2 - 20, GREY, 1)
    c.vline(PAGE_W // 2 + 20, GREY, 1)
    yield c


# --- Meeting templates -------------------------------------------------------------
# A 5 x 7 block font for the templates' titles, one string of five columns per row.
GLYPHS = {
    'A': ['01110', '10001', '10001', '11111', '10001', '10001', '10001'],
    'C': ['01111', '10000', '10000', '10000', '10000', '10000', '01111'],
    'D': ['11110', '10001', '10001', '10001', '10001', '10001', '11110'],
    'E': ['11111', '10000', '10000', '11110', '10000', '10000', '11111'],
    'G': ['01111', '10000', '10000', '10011', '10001', '10001', '01111'],
    'I': ['11111', '00100', '00100', '00100', '00100', '00100', '11111'],
    'N': ['10001', '11001', '10101', '10011', '10001', '10001', '10001'],
    'O': ['01110', '10001', '10001', '10001', '10001', '10001', '01110'],
    'S': ['01111', '10000', '10000', '01110', '00001', '00001', '11110'],
    'T': ['11111', '00100', '00100', '00100', '00100', '00100', '00100'],
    'W': ['10001', '10001', '10001', '10101', '10101', '10101', '01010'],
}

HEADER_H = 330
MARGIN = 200


def write(c, text, x, y, cell, colour):
    """Draws text in the block font with square cells of the given side; returns its width."""
    for n, letter in enumerate(text):
        for row, bits in enumerate(GLYPHS[letter]):
            for col, bit in enumerate(bits):
                if bit == '1':
                    left = x + (6 * n + col) * cell
                    top = y + row * cell
                    c.rect(left, top, left + cell, top + cell, colour)
    return (6 * len(text) - 1) * cell


def meeting(title, accent):
    c = Canvas(MEETING_W, MEETING_H, WHITE)
    c.rect(0, 0, MEETING_W, HEADER_H, accent)
    write(c, title, MARGIN, (HEADER_H - 7 * 24) // 2, 24, WHITE)
    return c


def writing_lines(c, x0, x1, y0, y1, step, colour=GREY):
    for y in range(y0 + step, y1, step):
        c.rect(x0, y, x1, y + 4, colour)


def agenda():
    c = meeting('AGENDA', DARK_BLUE)
    top = HEADER_H + 150
    for k in range(6):
        y = top + k * 280
        c.disc(MARGIN + 60, y + 60, 60, DARK_BLUE)
        c.disc(MARGIN + 60, y + 60, 44, WHITE)
        c.rect(MARGIN + 200, y + 116, MEETING_W - 900, y + 122, DARK_GREY)
        c.frame(MEETING_W - 760, y, MEETING_W - MARGIN, y + 124, BLUE, 6)
    return c


def actions():
    green = (60, 140, 90)
    c = meeting('ACTIONS', green)
    top, row_h = HEADER_H + 150, 200
    columns = [MARGIN, MARGIN + 220, 2500, 3250, MEETING_W - MARGIN]
    c.rect(MARGIN, top, MEETING_W - MARGIN, top + row_h, (225, 240, 230))
    bottom = top + 8 * row_h
    for k in range(9):
        c.rect(MARGIN, top + k * row_h, MEETING_W - MARGIN, top + k * row_h + 5, green)
    for x in columns:
        c.rect(x, top, x + 5, bottom + 5, green)
    for k in range(1, 8):
        y = top + k * row_h + 50
        c.frame(MARGIN + 60, y, MARGIN + 160, y + 100, DARK_GREY, 8)
    return c


def attendees():
    c = meeting('ATTENDEES', (200, 120, 50))
    top = HEADER_H + 140
    card_w, card_h, gap = 820, 500, 90
    for row in range(3):
        for col in range(4):
            x = MARGIN + col * (card_w + gap)
            y = top + row * (card_h + gap)
            c.frame(x, y, x + card_w, y + card_h, ORANGE, 8)
            c.disc(x + 170, y + card_h // 2, 100, ORANGE)
            c.rect(x + 330, y + 190, x + card_w - 60, y + 196, DARK_GREY)
            c.rect(x + 330, y + 320, x + card_w - 60, y + 326, GREY)
    return c


def swot():
    c = meeting('SWOT', BOARD_BLACK)
    top = HEADER_H + 80
    mid_x, mid_y = MEETING_W // 2, (top + MEETING_H - 80) // 2
    quadrants = [('S', (220, 240, 225), (60, 140, 90), MARGIN, top, mid_x - 20, mid_y - 20),
                 ('W', (250, 225, 225), RED, mid_x + 20, top, MEETING_W - MARGIN, mid_y - 20),
                 ('O', (225, 235, 250), DARK_BLUE, MARGIN, mid_y + 20, mid_x - 20,
                  MEETING_H - 80),
                 ('T', (252, 236, 215), (200, 120, 50), mid_x + 20, mid_y + 20,
                  MEETING_W - MARGIN, MEETING_H - 80)]
    for letter, fill, ink, x0, y0, x1, y1 in quadrants:
        c.rect(x0, y0, x1, y1, fill)
        write(c, letter, x0 + 60, y0 + 60, 26, ink)
        writing_lines(c, x0 + 60, x1 - 60, y0 + 260, y1 - 40, 130, tuple(
            (a + b) // 2 for a, b in zip(fill, ink)))
    return c


def save_page_miniature(canvas, path, size):
    """The whole picture shrunk into a size x size square, centred on the panel's grey."""
    scale = canvas.width / size
    height = int(canvas.height / scale)
    top = (size - height) // 2
    rows = [bytearray(bytes((236, 240, 241)) * size) for _ in range(size)]
    for my in range(height):
        y0, y1 = int(my * scale), int((my + 1) * scale)
        for mx in range(size):
            x0, x1 = int(mx * scale), int((mx + 1) * scale)
            total, count = [0, 0, 0], 0
            # Every fourth pixel is enough to average a region this large.
            for y in range(y0, y1, 4):
                row = canvas.rows[y]
                for x in range(x0, x1, 4):
                    c = canvas.palette[row[x]]
                    total[0] += c[0]
                    total[1] += c[1]
                    total[2] += c[2]
                    count += 1
            rows[top + my][3 * mx:3 * mx + 3] = bytes(round(v / count) for v in total)
    write_png(path, size, size, 2, rows)


def meetings():
    return [('Agenda', agenda), ('Actions', actions), ('Attendees', attendees), ('SWOT', swot)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    tiled = [('Box', grids(), 43), ('Spot', dots(), 30), ('Grain', patterns(), 18)]
    for folder, pictures, expected in tiled:
        count = 0
        for n, canvas in enumerate(pictures):
            save(canvas, os.path.join(here, folder, '%d.png' % n))
            save_miniature(canvas, os.path.join(here, folder, 'miniature', '%d.png' % n),
                           2 * TILE_MINIATURE, TILE_MINIATURE)
            count += 1
        assert count == expected, (folder, count)
    count = 0
    for n, canvas in enumerate(lined_pages()):
        save(canvas, os.path.join(here, 'Teaching', '%d.png' % n))
        save_miniature(canvas, os.path.join(here, 'Teaching', 'miniature', '%d.png' % n),
                       PAGE_CROP, PAGE_MINIATURE)
        count += 1
    assert count == 15, count
    for name, draw in meetings():
        canvas = draw()
        save(canvas, os.path.join(here, 'Meetings', name + '.png'))
        save_page_miniature(canvas, os.path.join(here, 'Meetings', 'miniature', name + '.png'),
                            MEETING_MINIATURE)


if __name__ == '__main__':
    main()
