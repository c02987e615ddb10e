#!/usr/bin/env python3
"""Writes the seed inputs of tests/fuzz/corpus/ (malformed, truncated, huge-field,
binary-garbage and wrong-encoding files for each reader). Run from anywhere; it rewrites the
seed-* files only and leaves saved crash inputs alone."""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
rnd = random.Random(7)

HEADER = ("StS;2;Klasse 10;P1;1;Mathematik 3;Herr Xyz;4;Mo 1/2,Do 1;3;25:25:50;30:70;40:60;"
          "50:50;;Funktionen;4;2;HH1")
STUDENTS = ["Müller, Anna;10a (Xyz);;2;;;2+;;;;2;2-;2;;;;;;;;;;;;;;;;;feld30",
            "Öztürk, Ümit;10b;;;;;3;;;;3;;;;;;;;;;;;;;;;;;x29;",
            "Schneider, Paul;10a (Xyz);;;;;4-;;;;;;4;;;;;;;;;;;;;;;;;"]
LIST = "\n".join([HEADER] + STUDENTS) + "\n"
GARBAGE = bytes(rnd.randrange(256) for _ in range(700))
PNG = b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x00\x10" + bytes(range(64))


def common(good: bytes):
    """Inputs every reader meets: empty, blank, truncated, garbage, NULs, other encodings."""
    text = good.decode("utf-8")
    return {
        "empty": b"",
        "blank-lines": b"\n \r\n\t\n\r\r\n",
        "truncated-half": good[: len(good) // 2],
        "truncated-mid-char": good[: good.index("ü".encode()) + 1] if "ü".encode() in good
        else good[:-1] + b"\xc3",
        "garbage": GARBAGE,
        "png": PNG,
        "nul-bytes": good.replace(b";", b"\x00", 3),
        "latin1": text.encode("latin-1", "replace"),
        "utf16-bom": b"\xff\xfe" + text.encode("utf-16-le"),
        "utf8-bom-crlf": b"\xef\xbb\xbf" + good.replace(b"\n", b"\r\n"),
        "cr-only": good.replace(b"\n", b"\r"),
        "huge-line": b"x" * 20000,
        "invalid-utf8": b"\xff\xfe\xfd\xc0\xaf\xed\xa0\x80" * 40,
    }


def course_txt():
    s = common(LIST.encode())
    s["valid"] = LIST.encode()
    s["header-only"] = (HEADER + "\n").encode()
    s["one-field"] = b"Gy\n"
    s["no-separators"] = ("Kursliste ohne Felder\n" * 5).encode()
    s["huge-field"] = (HEADER.replace("Funktionen", "F" * 20000) + "\n" + STUDENTS[0]).encode()
    s["many-fields"] = (HEADER + ";" * 5000 + "\n" + STUDENTS[0] + ";x" * 3000).encode()
    s["71-students"] = "\n".join([HEADER] + ["N%02d, V;10a" % i for i in range(71)]).encode()
    s["72-students"] = "\n".join([HEADER] + ["N%02d, V;10a" % i for i in range(72)]).encode()
    s["72-students-trailing-blank"] = (
        "\n".join([HEADER] + ["N%02d, V;10a" % i for i in range(71)]) + "\n\n\n\n").encode()
    s["gaps-past-table"] = ("\n".join([HEADER] + [""] * 80 + [STUDENTS[0]])).encode()
    s["numbers-huge"] = b"StS;99999999999999999999;K;P1;-999999999999;Bio;X;1e308;Mo 1\nA, B;1"
    s["windows-1252"] = LIST.encode("cp1252")
    s["mac-roman"] = LIST.encode("mac_roman")
    return s


def course_bin():
    s = {
        "empty": b"",
        "size-13": GARBAGE[:13],
        "size-8": GARBAGE[:8],
        "garbage-64": GARBAGE[:64],
        "garbage-odd": GARBAGE[:701],
        "png": PNG,
        "plain-list": LIST.encode(),
        "list-len-8": LIST.encode()[:64],
        "huge-field": (HEADER + ";" + "Z" * 20000).encode(),
        "many-lines": ("\n".join([HEADER] + ["N%02d, V;10a" % i for i in range(90)])).encode(),
        "latin1": LIST.encode("latin-1"),
        "pad-like-end": LIST.encode()[:63] + b"\x03",
    }
    return s


def course_clip():
    s = common(LIST.encode())
    s["valid"] = LIST.encode()
    s["tabs"] = LIST.replace(";", "\t").encode()
    s["rich-text"] = b"{\\rtf1\\ansi Gy;1;Klasse 8\\par }"
    s["72-students"] = "\n".join([HEADER] + ["N%02d, V;10a" % i for i in range(72)]).encode()
    return s


def course_fields():
    name = "102-P1 Mat 3 (Xyz).txt\n"
    s = {
        "valid": (name + LIST).encode(),
        "name-odd": ("-(\n" + LIST).encode(),
        "name-parens-reversed": (")x-(y Mat.txt\n" + LIST).encode(),
        "name-dash-first": ("-P1 .txt\n" + LIST).encode(),
        "name-blank-only": (" \n" + LIST).encode(),
        "name-dots": ("..-.. ...(..).\n" + LIST).encode(),
        "name-huge": ("10-" + "K" * 20000 + " Mat " + "9" * 20000 + " (X).txt\n" + LIST).encode(),
        "name-only": name.encode(),
        "separators-only": (name + ";" * 4000).encode(),
        "empty": b"",
        "garbage": GARBAGE,
        "latin1": (name + LIST).encode("latin-1", "replace"),
    }
    return s


def blowfish():
    s = {
        "empty": b"",
        "one": b"K",
        "block": GARBAGE[:8],
        "pad-end": b"abcdefg\x01",
        "pad-end-7": b"abcdefghijklmno\x07",
        "odd": GARBAGE[:13],
        "garbage": GARBAGE,
        "text": LIST.encode(),
        "utf16": LIST.encode("utf-16"),
        "nul": b"\x00" * 64,
    }
    return s


def grades():
    s = {}
    for i, t in enumerate(["1+", "*6-", "E5", "g6+", "+-2", "nb", "k.B", "n.b", "Attest", "012",
                           "16", "*", "**", "EE", "*E", "*g1-", "1x", "6+", "0", "15", "99999",
                           "1e400", "-0", " 2 - ", "kB", "NB", "ü", "", "9" * 5000,
                           "1;2;100;-100;30;70;-50;5", "2;3;2147483647;2147483647"]):
        s["case-%02d" % i] = t.encode()
    s["garbage"] = GARBAGE
    s["latin1"] = "Ä1+".encode("latin-1")
    s["huge-repeat"] = ("1+-" * 3000).encode()
    # written-Abitur task weights: three expressions, a scheme, ten marks, a count, a fraction
    s["abitur-weights"] = ("60=40+60=20-30-50+100\n40=25-25-50\n0\n(2+2)+(2+1)\n"
                           "10\n12\n8\n9\n14\n13\n11\n\n\n\n7\n0.9\n").encode()
    s["abitur-weights-errors"] = ("50=30+30+40=5-5+10+20\n=+=+\n==\n(9+9)+(9+9)\n"
                                  "99\n-99\n1e9\n\n\n\n\n\n\n\n12\n-1\n").encode()
    s["abitur-weights-long"] = ("70=" + "-".join(["5"] * 40) + "\n20=" + "+".join(["1"] * 30)
                                + "\n10\n3+(2+3)\n").encode()
    return s


PREFS = """#Update ja
#Pref ja
#Druckfenster nein
#PfadStandard /home/lehrer/Noten
#PfadNotenSEKII /home/lehrer/Noten/SEKII
#Beginn4 -7
#PfadNoten /home/lehrer/Noten/SEKI
#Font Arial
#Size 10
#RaOben 20
#RaLinks 30
#Vorschau Ja
#UpdateServer http://127.0.0.1:8080
#SeitenformatMac Paper=A4;Width=595;Height=842;Orientation=portrait;MarginLeft=2500;MarginTop=2500;MarginRight=2500;MarginBottom=2500
#SeitenformatWin Paper=A4;MarginLeft=2500
"""


def prefs():
    s = common(PREFS.encode())
    s["valid"] = PREFS.encode()
    s["no-blank"] = b"#Update\n#Pref\n#Font\n"
    s["continued"] = b"#PfadNoten /a\nweiter\nund weiter\n#Size 12\n"
    s["numbers-huge"] = b"#Size 1e308\n#RaOben -99999999999999\n#RaLinks nan\n#Beginn4 inf\n"
    s["setup-huge"] = b"#SeitenformatMac Paper=A4;Width=1e308;Height=1e308;MarginLeft=1e308\n"
    s["setup-negative"] = b"#SeitenformatMac w=-5;h=842;margins=-1,-1,-1,-1\n"
    s["setup-tiny"] = b"#SeitenformatMac w=0.001;h=0.001\n"
    s["huge-value"] = b"#PfadStandard " + b"/x" * 10000 + b"\n"
    s["only-hash"] = b"#\n# \n##\n"
    return s


def pagesetup():
    s = {}
    for i, t in enumerate([
            "size=A4;w=595;h=842;orient=portrait;margins=72,72,72,72",
            "size=A3;orient=landscape",
            "size=Letter", "size=;w=;h=", "w=100", "h=100", "w=0;h=0", "w=-1;h=-1",
            "w=nan;h=nan", "w=inf;h=inf", "w=1e308;h=1e308", "w=1e-300;h=1e-300",
            "w=595;h=842;margins=1e308,1e308,1e308,1e308",
            "w=595;h=842;margins=-100,-100,-100,-100", "w=595;h=842;margins=1,2,3",
            "w=595;h=842;margins=400,400,400,400", "size=A4;margins=nan,nan,nan,nan",
            "Paper=A4;MarginLeft=2500;MarginTop=2500;MarginRight=2500",
            "MarginLeft=25000;MarginLeft=2500", "MarginTop=", "MarginLeft=2500MarginTop=2500",
            ";;;;====;;;", "size=A4=A5;orient=landscape=portrait", "w=0.3;h=0.3",
            "Paper=A4;Width=595;Height=842;Orientation=portrait;MarginLeft=2500;MarginTop=2500;"
            "MarginRight=2500;MarginBottom=2500",
            "Paper=A3;Orientation=landscape", "Paper=Custom.100x100;Width=100;Height=100",
            "Paper=A4;Width=100000;Height=100000",
            "Width=1e308;Height=1e308", "Width=nan;Height=5",
            "Paper=A4;MarginLeft=1e308;MarginTop=-1e308;MarginRight=nan;MarginBottom=inf",
            "Paper=A4;MarginLeft=abc", "Paper=A4;MarginLeft=2500;MarginLeft=10",
            "Paper=A5;Width=-1;Height=-1;Orientation=Landscape",
            "Paper=Letter;MarginLeft=30000;MarginTop=30000;MarginRight=30000;MarginBottom=30000"]):
        s["case-%02d" % i] = t.encode()
    s["garbage"] = GARBAGE
    s["huge"] = ("size=" + "A" * 20000).encode()
    s["many-parts"] = ("w=1;" * 10000).encode()
    return s


SNIPPETS = ("(1: Elternabend)Der Elternabend ist am Dienstag.\n"
            "(2: Ausflug)Wir fahren am Freitag\nnach Berlin.\n")


def snippets():
    s = common(SNIPPETS.encode())
    s["valid"] = SNIPPETS.encode()
    s["no-parens"] = b"nur Text\nohne Klammern\n"
    s["unclosed"] = b"(offen\n(zu)\n)nur zu\n"
    s["empty-keyword"] = b"()Text\n()\n"
    s["many-lines"] = b"weiter\n" * 9000
    s["many-snippets"] = b"".join(b"(%d:)t\n" % i for i in range(3000))
    return s


NOTE = "Anna arbeitet gut mit.\nHausaufgaben: vollständig.\n"


def notes():
    s = common(NOTE.encode())
    s["valid"] = NOTE.encode()
    s["names"] = "../../etc, ..\n../x;/..;\\\\srv\\x\n".encode()
    s["names-control"] = b"Mu\x01ster\x7f, A\tnna\n\x00;\x1f;\r\n"
    s["names-dots"] = b"..., ..\n.;..;...\n"
    s["len-8"] = b"12345678"
    s["pad-end"] = b"abcdefg\x02"
    return s


HOLIDAYS = ("Herbstferien;HH;30.09.2024;11.10.2024\n"
            "Weihnachtsferien;HH;20.12.2024;03.01.2025\n"
            "Brückentag;HH;02.05.2025;\n")


def holidays():
    s = common(HOLIDAYS.encode())
    s["valid"] = HOLIDAYS.encode()
    s["reversed"] = b"x;y;11.10.2024;30.09.2024\n"
    s["long-period"] = b"x;y;01.01.2024;31.12.2039\n"
    s["bad-dates"] = b"x;y;31.02.2024;32.13.2024\nx;y;0.0.0000;99.99.9999\nx;y;1.1.1;1.1.1\n"
    s["years-outside"] = b"x;y;01.10.1800;05.10.1800\nx;y;01.10.2100;05.10.2100\n"
    s["many-periods"] = b"x;y;01.10.2024;30.11.2024\n" * 800
    s["fields-missing"] = b"x\nx;y\nx;y;01.10.2024\n;;;;;;;\n"
    return s


def daytable():
    head = "1;StS;2024;0;1\n"
    rows = ("1;Herbstferien;30.09.2024;11.10.2024;1\n"
            "2;Sommerferien;10.07.2025;20.08.2025;1\n"
            "3;Weihnachtsferien;20.12.2024;03.01.2025;1\n"
            "4;Brückentag;02.05.2025;;2\n")
    s = {
        "valid": (head + rows).encode(),
        "empty": b"",
        "header-only": head.encode(),
        "second-half": ("2;Tormelin;2024;-30;2\n" + rows).encode(),
        "sem4-earlier": ("4;StS;2024;-400;4\n" + rows).encode(),
        "summer-long": (head + "9;Sommerferien;01.08.2024;31.08.2026;1\n").encode(),
        "period-past-end": (head + "9;Lang;01.10.2024;31.12.2030;1\n").encode(),
        "first-after-last": (head + "9;x;11.10.2024;30.09.2024;1\n").encode(),
        "bad-dates": (head + "9;x;31.02.2024;;1\n9;x;;;1\n9;x;abc;def;1\n").encode(),
        "huge-fields": (head + "9999999999999;" + "N" * 30000 + ";01.10.2024;02.10.2024;1\n").encode(),
        "many-rows": (head + "1;x;01.10.2024;02.10.2024;1\n" * 390).encode(),
        "garbage": GARBAGE,
        "latin1": (head + rows).encode("latin-1", "replace"),
        "years-extreme": ("1;StS;99999999;0;1\n" + rows).encode(),
    }
    return s


def list_browser():
    s = common(LIST.encode())
    s["valid"] = LIST.encode()
    s["three-separators"] = b"a;b;c;d\n"
    s["two-separators"] = b"a;b;c\n"
    s["blank-then-header"] = b"\n\n" + HEADER.encode()
    return s


TEST_HEAD = ("StS;081;K;Mathematik 1;Herr Xy;2;P\nAlgebra;Geometrie;;;;;;;;\n"
             "10;5;;8;;;;;;\n87.5;;;;;;\n")
TEST_ROWS = ["Adam, Eva;7;4;;6;;;;;;;17;3", "", "Berg, Jan;9;5;;8;;;;;;;22;2+"]
TEST_LIST = TEST_HEAD + "\n".join(TEST_ROWS) + "\n"


def test_list():
    s = common(TEST_LIST.encode())
    s["valid"] = TEST_LIST.encode()
    s["one-student"] = (TEST_HEAD + "Adam, Eva;1\n").encode()
    s["header-lines-only"] = TEST_HEAD.encode()
    s["71-students"] = (TEST_HEAD + "".join("N%02d, V;1;2\n" % i for i in range(71))).encode()
    s["72-students"] = (TEST_HEAD + "".join("N%02d, V;1;2\n" % i for i in range(72))).encode()
    # report-grade import: a name with a trailing comma, one with an addition, no grade
    s["report-import"] = (TEST_HEAD + "Meier, Jana,;1;;;;;;;;;;1;G3\nx (9b);;;;;;;;;;;;E2\n"
                          "Meier, Jana;;;;;;;;;;;;\n").encode()
    s["71-students-trailing-blank"] = (
        TEST_HEAD + "".join("N%02d, V;1\n" % i for i in range(71)) + "\n \n\n\n").encode()
    s["empty-header"] = (" \n" + TEST_LIST.split("\n", 1)[1]).encode()
    s["two-maxima"] = "Gy;S3;P1;Bio;X;1;%\nT1\n4;4\n55;;;;;;\nN, V;1\n".encode()
    s["short-lines"] = b"Gy;S3\nT1\n4;4;4\n1\nN, V\nM, W;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20\n"
    s["separators-only"] = (";" * 5000 + "\n") * 6
    s["huge-field"] = (TEST_HEAD + "N" * 20000 + ";1\n").encode()
    s["numbers-huge"] = ("StS;9999999999999999999;K;X;Y;1e308;P\nT\n1e308;1e308;-1e308;nan\n"
                         "1e400;;;;;;\nN, V;1\n").encode()
    s["stage-letters"] = TEST_LIST.replace("081", "vjx").encode()
    if isinstance(s["separators-only"], str):
        s["separators-only"] = s["separators-only"].encode()
    return s


RTF = (r"{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times;}}"
       r"{\colortbl;\red255\green0\blue0;}\paperw11906\paperh16838\margl1134\margr1134"
       r"{\*\generator Writer;}{\info{\title Neu}}\f0\fs28{\b\cf1 \'c4nderungen}\par"
       r"\fs24 Neue {\i Listen}\tab und {\ul Drucke}\line \u8364?uro\par}")


def rtf():
    s = common(RTF.encode())
    s["valid"] = RTF.encode()
    s["deep"] = rb"{\rtf1 x" + rb"{" * 5000 + b"y" + b"}" * 5000 + b"}"
    s["unclosed"] = rb"{\rtf1 offen{\b fett{\i mehr"
    s["escapes-cut"] = rb"{\rtf1 a\'e"
    s["unicode-odd"] = rb"{\rtf1\uc9 \u-99999999999??\u65535 \u \uc-1\u66 x}"
    s["huge-params"] = rb"{\rtf1\fs-5\fs999999999999\paperw0\paperh-1\margl99999999 x}"
    s["tables-bad"] = rb"{\rtf1{\fonttbl\f1 ;\f99999999999 X;}{\colortbl\red999;;}\f1\cf2 y}"
    s["many-pars"] = rb"{\rtf1 " + rb"\par " * 3000 + b"}"
    s["plain-text"] = "Keine RTF-Datei\nÄnderungen\n".encode()
    return s


INDEX = ("<version13>01.04.2020</version13>\n<name13>Zelmarant 2020</name13>\n"
         "<description13>Neue Listen\nSchnellere Suche</description13>\n"
         "<url13>https://example.org/z.exe</url13><url14>https://example.org/z.dmg</url14>\n")


def update_index():
    s = common(INDEX.encode())
    s["valid"] = INDEX.encode()
    s["capitals"] = INDEX.upper().encode()
    s["reversed-tags"] = b"</version13>01.04.2020<version13>"
    s["unclosed"] = b"<version13>01.04.2020"
    s["twice"] = b"<name13>a</name13><name13>b</name13>"
    s["bad-dates"] = b"<version13>31.02.2020</version13><version13>1.1.20</version13>"
    s["nested"] = b"<version13><version13>01.01.2021</version13></version13>"
    return s


EXAM_STS = ("StS;Klasse 10;WP1;Deutsch 1;Frau Xylander;Pr\n"
            "Abel, Anna;;;E3;;;G2;E4 ;;G2;MSA;14,5;5;20;10;;;\n"
            "Berg, Ben, zweites Komma;;;G4;;;G3;G4;;G3+;ESA;;;;;;;\n"
            "Celik, Cem;;;;;;;;;;;;;;;;;\n")
EXAM_GY = ("Gy;10;Krs;Mathematik 2;Herr Yilmaz;Pr;MSAGy\n"
           "Ebert, Emil;;;;;;3;;2;;MSAGy;30;20;;10;;;\n")


def exam_list():
    s = common(EXAM_STS.encode())
    s["valid-sts"] = EXAM_STS.encode()
    s["valid-msagy"] = EXAM_GY.encode()
    s["header-only"] = b"StS;10;WP1;Bio;Xy;Pr\n"
    s["no-marker"] = b"Gy;1;Klasse 10;Krs;0;Deutsch 3;Frau Z;4\nGrau, Gina;10a (Za);3;2;1;2+\n"
    s["first-line-empty"] = b"\nAbel, Anna;;;E3\n"
    s["digit-school-form"] = b"xx9StS;Klasse 9;WP1;Mat;Xy;Pr\nA;;;;;;;;;;MSA;99;99;99;99\n"
    s["short-lines"] = b"StS;10\nA\n;\n;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n"
    s["60-pupils"] = ("\n".join(["Gy;10;Krs;Deutsch;Xy;Pr;MSAGy"]
                                 + ["P%02d, V;;;2;;;3;;;;MSAGy;1,5;2;3;4" % i for i in range(60)])).encode()
    s["huge-field"] = ("StS;10;WP1;Deutsch;" + "X" * 20000 + ";Pr\nA;;;1\n").encode()
    # report-grade import: matching names, a trailing comma, an addition, an empty grade
    s["report-import"] = (b"StS;10;WP1;Mat;Xy;Pr\nA, B,;;;G3;;;G2;G2\n\nmeier, jana (10a);;;E3;;;E2;E1\n"
                          b"A, B;;;;;;;\n")
    return s


ABI_TASKS = ("Mathematik eA Analysis;7;3+(2+2);70=12-18-20-25-25;20=100;10;a+b+c+d+e+f+g;Noten\n"
             "Biologie gA;5;(2+1)+2;60=50+50=40-60+100;40=50-50;0;1a+1b+2+3a+3b;BWE\n"
             "Deutsch eA;2;1+1;50=100;50=100;0;I+II;Noten\n")


def abitur_tasks():
    s = common(ABI_TASKS.encode())
    s["valid"] = ABI_TASKS.encode()
    s["short-lines"] = b"A\n\nB;3\n;;;;;;;;;;;;\n"
    s["many-headings"] = ("X;11;9;100=" + "-".join(["9"] * 12) + ";;;"
                          + "+".join("h%d" % i for i in range(15)) + ";Noten\n").encode()
    s["sixty-tasks"] = "".join("T%d;2;2;100=50-50;;;a+b;Noten\n" % i for i in range(60)).encode()
    s["bad-weights"] = b"Y;3;(9+9)+(9+9);=+=+=;+++;===;;\n"
    return s


ABI_LIST = ("GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
            "12:Muster, Anna(w);11;12;+1;;12;4;5;6;7;;;;;;;;;;;;;Biologie gA Genetik;-1\n"
            "1234:Berg, Ben(m);9;9;0;;9;;;;;;;;;;;;;;;;;Biologie gA Ökologie\n"
            "Celik, Cem;;;;;;;;;;;;;;;;;;;;;;\n"
            "7:Dorn, Dana;3;;;;;;;;;;;;;;;;;;;;;;-2\n")


def abitur_list():
    s = common(ABI_LIST.encode())
    s["valid"] = ABI_LIST.encode()
    s["header-only"] = b"GK;Bio;1;X;Bio;;;;;;sAbi\n"
    s["odd-pupil-fields"] = b"K\n:;\n::((\n(:)\na:b(\n:(x)y;1;2;3;-2;-2;-1\n;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n"
    s["80-pupils"] = ("GK;Mat;1;X;Mat;;;;;;sAbi\n" + "".join(
        "%d:P%d, V(m);%d;%d;;;;;;;;;;;;;;;;;;;;Mathe eA;-1\n" % (i, i, i % 16, (i + 3) % 16)
        for i in range(80))).encode()
    return s


TEMPLATE = ("\nKlassenfahrt 8ä\n3\n40\n40\n53\n\n\n\n\n\nGeld\nZettel\nBemerkung\n"
            "\n\n\n\n\n0\n")


def list_template():
    s = common(TEMPLATE.encode())
    s["valid"] = TEMPLATE.encode()
    s["count-9"] = TEMPLATE.replace("\n3\n", "\n9\n", 1).encode()
    s["count-negative"] = TEMPLATE.replace("\n3\n", "\n-12\n", 1).encode()
    s["count-huge"] = TEMPLATE.replace("\n3\n", "\n99999999999999999999\n", 1).encode()
    s["count-text"] = TEMPLATE.replace("\n3\n", "\nvier\n", 1).encode()
    s["thirty-lines"] = "".join("Zeile %d\n" % i for i in range(30)).encode()
    s["only-count"] = b"\n\n8"
    return s


CORNERS = "Bewertungseckpunkte Herr Xy;85;70;55;40;25;10\n"


def corner_values():
    s = common(CORNERS.encode())
    s["valid"] = CORNERS.encode()
    s["empty-sixth"] = b"Bewertungseckpunkte Herr Xy;85;70;55;40;20;\n"
    s["padded"] = b"Bewertungseckpunkte ;  85 ; 70 ;55;;;\r\n"
    s["three-fields"] = b"x;90;80\n"
    s["blank-first-line"] = b"   \n;85;70\n"
    s["many-fields"] = (";".join(["x"] + [str(i) for i in range(40)]) + "\n").encode()
    s["numbers-odd"] = b"x;-5;abc;1e308;nan;120;0.05\n"
    s["second-line-only"] = b"\nBewertungseckpunkte;1;2;3;4;5;6\n"
    return s


def assessment_texts():
    good = "".join("Kommentar %d zur Aufgabe, gut & schön\n%d\n" % (k, k) for k in range(10))
    s = common(good.encode())
    s["valid"] = good.encode()
    s["crlf"] = good.replace("\n", "\r\n").encode()
    s["lone-cr"] = good.replace("\n", "\r").encode()
    s["bom"] = b"\xef\xbb\xbf" + good.encode()
    s["three-lines"] = b"Meier, Anna\n7\nrest\n"
    s["one-line"] = b"nur eine Zeile"
    s["thirty-lines"] = "".join("z%d\n" % i for i in range(30)).encode()
    s["points-with-semicolon"] = b"Meier, Anna\n3;5\nx\n;\n"
    s["name-dotdot"] = b"..\n1\n"
    s["name-slash"] = b"../../etc, passwd\n1\n"
    s["name-separators"] = b"a/b\\c, d\n2\n"
    s["empty-name"] = b"\n5\n"
    s["name-colon-vtab"] = b":\x0b55\x0b"
    return s


TARGETS = {
    "list_browser": list_browser,
    "course_txt": course_txt, "course_bin": course_bin, "course_clip": course_clip,
    "course_fields": course_fields, "blowfish": blowfish, "grades": grades, "prefs": prefs,
    "pagesetup": pagesetup, "snippets": snippets, "notes": notes, "holidays": holidays,
    "daytable": daytable, "test_list": test_list, "exam_list": exam_list,
    "abitur_tasks": abitur_tasks, "abitur_list": abitur_list,
    "corner_values": corner_values, "rtf": rtf, "update_index": update_index,
    "assessment_texts": assessment_texts,
}
TARGETS["list_template"] = list_template

for target, make in TARGETS.items():
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.startswith("seed-"):
            os.remove(os.path.join(folder, old))
    for name, data in make().items():
        with open(os.path.join(folder, "seed-" + name), "wb") as f:
            f.write(data)
