#!/usr/bin/env python3
"""Writes the SVG sources of the program's named pictures (own drawings)."""
import os

OUT = os.path.dirname(os.path.abspath(__file__))

def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')

def page(x, y, w, h, fill="#ffffff", stroke="#556070"):
    fold = min(w, h) * 0.3
    return (f'<path d="M{x},{y} h{w-fold} l{fold},{fold} v{h-fold} h{-w} z" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="1"/>'
            f'<path d="M{x+w-fold},{y} v{fold} h{fold}" fill="none" stroke="{stroke}" stroke-width="1"/>')

def lines(x, y, w, n, gap, color="#8a96a8"):
    return "".join(f'<line x1="{x}" y1="{y+i*gap}" x2="{x+w}" y2="{y+i*gap}" stroke="{color}" '
                   f'stroke-width="1"/>' for i in range(n))

def arrow(x1, y1, x2, y2, color, width=2.5):
    import math
    a = math.atan2(y2 - y1, x2 - x1)
    L = 5
    p1 = (x2 - L * math.cos(a - 0.6), y2 - L * math.sin(a - 0.6))
    p2 = (x2 - L * math.cos(a + 0.6), y2 - L * math.sin(a + 0.6))
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round"/>'
            f'<path d="M{x2},{y2} L{p1[0]:.1f},{p1[1]:.1f} L{p2[0]:.1f},{p2[1]:.1f} z" fill="{color}"/>')

def printer(w, h):
    s = w / 30.0
    return (f'<g transform="scale({s:.3f},{h/27.0:.3f})">'
            '<rect x="7" y="2" width="16" height="9" fill="#ffffff" stroke="#4a5564"/>'
            '<rect x="2" y="10" width="26" height="11" rx="2" fill="#6d7b8f" stroke="#3c4654"/>'
            '<rect x="7" y="17" width="16" height="8" fill="#ffffff" stroke="#4a5564"/>'
            '<line x1="9" y1="20" x2="21" y2="20" stroke="#8a96a8"/>'
            '<line x1="9" y1="22.5" x2="19" y2="22.5" stroke="#8a96a8"/>'
            '<circle cx="24.5" cy="13.5" r="1.2" fill="#7fe07f"/></g>')

def info(size, color):
    r = size / 2 - 1
    c = size / 2
    return (f'<circle cx="{c}" cy="{c}" r="{r}" fill="{color}" stroke="#7a0000" stroke-width="1"/>'
            f'<circle cx="{c}" cy="{c - r*0.45:.1f}" r="{max(1.2, size/14):.1f}" fill="#ffffff"/>'
            f'<rect x="{c - size/16:.1f}" y="{c - r*0.15:.1f}" width="{size/8:.1f}" height="{r*0.95:.1f}" '
            f'rx="0.8" fill="#ffffff"/>')

def disc(size, inner, outer):
    c = size / 2
    return (f'<defs><radialGradient id="g" cx="35%" cy="35%" r="70%">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/>'
            f'</radialGradient></defs><circle cx="{c}" cy="{c}" r="{c-0.5}" fill="url(#g)"/>')

def mark(size, color):
    return f'<rect x="0.5" y="0.5" width="{size-1}" height="{size-1}" rx="2" fill="{color}" stroke="#00000033"/>'

def symbol(text_paths, color):
    return f'<circle cx="8" cy="8" r="7.5" fill="{color}"/>' + text_paths

def bar(x, y, w, h=2.4):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="0.8" fill="#ffffff"/>'

def plus(cx, cy, s):
    return bar(cx - s, cy - 1.2, 2 * s) + f'<rect x="{cx-1.2}" y="{cy-s}" width="2.4" height="{2*s}" rx="0.8" fill="#ffffff"/>'

PICS = {}

PICS["Exit"] = svg(29, 22,
    '<rect x="3" y="2" width="13" height="18" fill="#c9a36b" stroke="#6b4a1f"/>'
    '<path d="M3,2 L11,5 V22 L3,20 z" fill="#8b5e2b" stroke="#5a3a14"/>'
    '<circle cx="9" cy="12" r="1" fill="#f2d27a"/>' + arrow(15, 11, 27, 11, "#c0392b", 3))
PICS["print"] = svg(30, 27, printer(30, 27))
PICS["Screen"] = svg(28, 25,
    '<rect x="1.5" y="1.5" width="25" height="17" rx="2" fill="#2f3b4c" stroke="#1c2430"/>'
    '<rect x="4" y="4" width="20" height="12" fill="#dfefff"/>' + page(9, 5, 10, 10) +
    '<rect x="11" y="19" width="6" height="3" fill="#4a5564"/><rect x="7" y="22" width="14" height="2" rx="1" fill="#4a5564"/>')
PICS["applications"] = svg(17, 17,
    '<rect x="1" y="1" width="15" height="15" rx="3" fill="#5b7fb3" stroke="#2f4f7f"/>'
    '<line x1="4" y1="5" x2="13" y2="5" stroke="#fff" stroke-width="1.3"/>'
    '<line x1="4" y1="8.5" x2="13" y2="8.5" stroke="#fff" stroke-width="1.3"/>'
    '<line x1="4" y1="12" x2="13" y2="12" stroke="#fff" stroke-width="1.3"/>'
    '<circle cx="10" cy="5" r="1.6" fill="#ffd34d"/><circle cx="6" cy="8.5" r="1.6" fill="#ffd34d"/>'
    '<circle cx="11" cy="12" r="1.6" fill="#ffd34d"/>')
PICS["txtin"] = svg(29, 32, page(6, 8, 18, 22) + lines(9, 17, 11, 4, 3) + arrow(14, 1, 14, 14, "#2e8b3e", 3))
PICS["txtout"] = svg(29, 32, page(4, 2, 18, 22) + lines(7, 11, 11, 4, 3) + arrow(18, 18, 27, 30, "#1f5fbf", 3))
PICS["InfominiRot2"] = svg(20, 20, info(20, "#d9302c"))
PICS["InfominiRot"] = svg(25, 25, info(25, "#d9302c"))
clip_base = ('<rect x="4" y="5" width="26" height="31" rx="3" fill="#b07a3c" stroke="#6b4a1f"/>'
             '<rect x="7" y="9" width="20" height="24" fill="#ffffff" stroke="#8a7a60"/>'
             '<rect x="12" y="2" width="10" height="6" rx="2" fill="#9aa4b2" stroke="#4a5564"/>')
PICS["clipboard"] = svg(34, 38, clip_base + lines(10, 15, 14, 4, 4) + arrow(20, 27, 32, 37, "#1f5fbf", 2.5))
PICS["clipboardIn"] = svg(34, 38, clip_base + lines(10, 15, 14, 3, 4) + arrow(31, 24, 17, 29, "#2e8b3e", 2.5))
PICS["plus2mini"] = svg(26, 26, disc(26, "#7fd37f", "#2e8b3e") + plus(13, 13, 7))
PICS["minus2mini"] = svg(26, 26, disc(26, "#ff8f8a", "#c0392b") + bar(6, 11.8, 14))
PICS["ArrowButtonL"] = svg(24, 24, disc(24, "#9cc2ff", "#2f5fb3") + '<path d="M15,6 L7,12 L15,18 z" fill="#ffffff"/>')
PICS["ArrowButtonR"] = svg(24, 24, disc(24, "#9cc2ff", "#2f5fb3") + '<path d="M9,6 L17,12 L9,18 z" fill="#ffffff"/>')
PICS["ArrowButtonRmin"] = svg(16, 16, '<path d="M5,3 L12,8 L5,13 z" fill="#2f5fb3"/>')
PICS["ArrowButtonLmin"] = svg(16, 16, '<path d="M11,3 L4,8 L11,13 z" fill="#2f5fb3"/>')
cyl = ('<ellipse cx="14" cy="7" rx="10" ry="4" fill="#9fb6d6" stroke="#3c5a85"/>'
       '<path d="M4,7 V21 A10,4 0 0 0 24,21 V7" fill="#7d98c0" stroke="#3c5a85"/>'
       '<ellipse cx="14" cy="7" rx="10" ry="4" fill="#c2d3ea" stroke="#3c5a85"/>')
PICS["DataIn"] = svg(28, 28, cyl + arrow(14, 11, 14, 23, "#2e8b3e", 3))
PICS["goEinzel"] = svg(22, 20, '<rect x="1" y="4" width="10" height="12" fill="#c2d3ea" stroke="#3c5a85"/>' + arrow(8, 10, 20, 10, "#2e8b3e", 3))
PICS["close"] = svg(18, 18, disc(18, "#ff8f8a", "#c0392b") +
    '<path d="M5.5,5.5 L12.5,12.5 M12.5,5.5 L5.5,12.5" stroke="#fff" stroke-width="2.2" stroke-linecap="round"/>')
PICS["close3"] = svg(20, 20, '<circle cx="10" cy="10" r="9" fill="#9aa4b2"/>'
    '<path d="M6,6 L14,14 M14,6 L6,14" stroke="#fff" stroke-width="2.2" stroke-linecap="round"/>')
PICS["haken1-20"] = svg(18, 18, '<rect x="1" y="1" width="16" height="16" rx="3" fill="#ffffff" stroke="#4a5564"/>'
    '<path d="M4,9.5 L7.5,13 L14,5" fill="none" stroke="#2e8b3e" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>')
PICS["txtoutPref"] = svg(32, 32, page(4, 2, 19, 24) + lines(7, 11, 12, 4, 3) +
    '<circle cx="23" cy="23" r="7" fill="#f0b429" stroke="#8a6100"/><circle cx="23" cy="23" r="2.5" fill="#ffffff"/>')
PICS["printMini"] = svg(20, 16, printer(20, 16))
PICS["printMiniMini"] = svg(16, 16, printer(16, 16))
PICS["Hinweis"] = svg(26, 20, '<path d="M2,2 H24 V14 H12 L7,19 V14 H2 z" fill="#fff4b3" stroke="#a08a1f"/>'
    '<rect x="12" y="4" width="2.2" height="6" fill="#7a5f00"/><rect x="12" y="11" width="2.2" height="2" fill="#7a5f00"/>')
PICS["Zelmarant"] = svg(130, 128,
    '<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4f86d9"/>'
    '<stop offset="1" stop-color="#1f4f99"/></linearGradient></defs>'
    '<rect x="6" y="6" width="118" height="116" rx="22" fill="url(#b)"/>'
    '<rect x="30" y="22" width="62" height="80" rx="4" fill="#ffffff"/>'
    + lines(38, 40, 46, 5, 10, "#9fb6d6") +
    '<path d="M40,78 L52,90 L96,36" fill="none" stroke="#f0b429" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
    '<text x="65" y="117" font-family="sans-serif" font-size="14" font-weight="bold" fill="#ffffff" text-anchor="middle">Z</text>')
PICS["rosa"] = svg(12, 12, mark(12, "#f4a6c1"))
PICS["gelb"] = svg(12, 12, mark(12, "#ffe066"))
PICS["rose"] = svg(12, 12, mark(12, "#e8798f"))
PICS["ButtonQuadr"] = svg(18, 18, '<rect x="1.5" y="1.5" width="15" height="15" rx="3" fill="#ffffff" stroke="#5c6675" stroke-width="1.2"/>')
PICS["ButtonQuadrChecked"] = svg(18, 18, '<rect x="1.5" y="1.5" width="15" height="15" rx="3" fill="#3a78d6" stroke="#1f4f99" stroke-width="1.2"/>'
    '<path d="M4.5,9.5 L7.8,12.5 L13.5,5.5" fill="none" stroke="#fff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>')
PICS["round2"] = svg(18, 18, '<circle cx="9" cy="9" r="7.5" fill="#ffffff" stroke="#5c6675" stroke-width="1.2"/>')
PICS["round1"] = svg(18, 18, '<circle cx="9" cy="9" r="7.5" fill="#ffffff" stroke="#1f4f99" stroke-width="1.2"/><circle cx="9" cy="9" r="4" fill="#3a78d6"/>')
PICS["Doc"] = svg(16, 16, page(3, 1, 10, 14) + lines(5, 7, 6, 3, 2.5))
PICS["DocMask"] = svg(16, 16, '<path d="M3,1 H10 L13,4 V15 H3 z" fill="#000000"/>')
PICS["Dir"] = svg(16, 16, '<path d="M1,4 H6 L7.5,5.5 H15 V14 H1 z" fill="#f0c24b" stroke="#9a7411"/>'
    '<rect x="1" y="7" width="14" height="7" fill="#f7d67a" stroke="#9a7411"/>')
PICS["DirMask"] = svg(16, 16, '<path d="M1,4 H6 L7.5,5.5 H15 V14 H1 z" fill="#000000"/>')
PICS["minusminusminiMini"] = svg(16, 16, symbol(bar(3, 6.8, 10) + bar(3, 10.2, 10) if False else bar(3, 5.5, 10) + bar(3, 9.2, 10), "#c0392b"))
PICS["minusminiMini"] = svg(16, 16, symbol(bar(3, 6.8, 10), "#e67e22"))
PICS["ominiMini"] = svg(16, 16, '<circle cx="8" cy="8" r="7.5" fill="#f1c40f"/><circle cx="8" cy="8" r="3.5" fill="none" stroke="#fff" stroke-width="2"/>')
PICS["plusminiMini"] = svg(16, 16, symbol(plus(8, 8, 5), "#7cb342"))
PICS["plusPlusminiMini"] = svg(16, 16, symbol(plus(5, 8, 3) + plus(11, 8, 3), "#2e7d32"))
PICS["Kugelblau11"] = svg(10, 10, disc(10, "#9cc2ff", "#1f4f99"))
PICS["Kalender"] = svg(16, 16, '<rect x="1.5" y="2.5" width="13" height="12" rx="1.5" fill="#ffffff" stroke="#4a5564"/>'
    '<rect x="1.5" y="2.5" width="13" height="3.5" fill="#d9302c"/>'
    '<rect x="4" y="1" width="1.6" height="3" fill="#4a5564"/><rect x="10.4" y="1" width="1.6" height="3" fill="#4a5564"/>'
    + "".join(f'<rect x="{3.5+c*3}" y="{7.5+r*2.5}" width="2" height="1.6" fill="#8a96a8"/>' for r in range(3) for c in range(3)))
PICS["net"] = svg(16, 16, '<circle cx="8" cy="8" r="6.8" fill="#cfe3ff" stroke="#2f5fb3" stroke-width="1.2"/>'
    '<ellipse cx="8" cy="8" rx="3" ry="6.8" fill="none" stroke="#2f5fb3"/>'
    '<line x1="1.2" y1="8" x2="14.8" y2="8" stroke="#2f5fb3"/>'
    '<path d="M2.5,4.5 H13.5 M2.5,11.5 H13.5" stroke="#2f5fb3" stroke-width="0.8"/>')

# File names of the pictures as the program knows them.
FILES = {
    "Exit": "Exit.png", "print": "print.png", "Screen": "Screen.png", "applications": "applications.png",
    "txtin": "txtin.png", "txtout": "txtout.png", "InfominiRot2": "InfominiRot2.png",
    "clipboard": "clipboard.png", "clipboardIn": "clipboardIn.png", "plus2mini": "plus2mini.png",
    "minus2mini": "minus2mini.png", "ArrowButtonL": "ArrowButtonL.tiff", "ArrowButtonR": "ArrowButtonR.tiff",
    "ArrowButtonRmin": "ArrowButtonRmin.png", "ArrowButtonLmin": "ArrowButtonLmin.png", "DataIn": "DataIn.png",
    "goEinzel": "goEinzel.png", "close": "close.png", "haken1-20": "haken1-20.png", "txtoutPref": "txtoutPref.png",
    "InfominiRot": "InfominiRot.png", "close3": "close3.png", "printMini": "printMini.png",
    "Hinweis": "Hinweis.tif", "Zelmarant": "Zelmarant.tif", "rosa": "rosa.png", "gelb": "gelb.png",
    "rose": "rose.png", "ButtonQuadr": "ButtonQuadr.png", "ButtonQuadrChecked": "ButtonQuadrChecked.png",
    "round2": "round2.png", "round1": "round1.png", "Doc": "Doc.png", "DocMask": "DocMask.png", "Dir": "Dir.png",
    "DirMask": "DirMask.png", "minusminusminiMini": "minusminusminiMini.png", "minusminiMini": "minusminiMini.png",
    "ominiMini": "ominiMini.png", "plusminiMini": "plusminiMini.png", "plusPlusminiMini": "plusPlusminiMini.png",
    "Kugelblau11": "Kugelblau11.png", "Kalender": "Kalender.png", "net": "net.png",
    "printMiniMini": "printMiniMini.png",
}

if __name__ == "__main__":
    assert set(FILES) == set(PICS), set(FILES) ^ set(PICS)
    with open(os.path.join(OUT, "files.txt"), "w") as idx:
        for key, svgtext in PICS.items():
            with open(os.path.join(OUT, key + ".svg"), "w") as f:
                f.write(svgtext)
            idx.write(f"{key}.svg {FILES[key]}\n")
    print(len(PICS), "pictures")
