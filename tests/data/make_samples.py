#!/usr/bin/env python3
# Writes the sample files of tst_listfile and tst_listresultfile from the formats' printf lines,
# independently of the program's writers:  python3 tests/data/make_samples.py tests/data
import os, sys
out = sys.argv[1]
ROW = "%6s %9s %10s %11s %11s %12s %11s %11s %12s %7s %14s %14s %11s %7s %13s %13s %11s %11s %9s %7s\n"
LABELS = ["Step","Function","Freq_Type","Freq_Value","Level_Type","Level_Value","Limit_Type","Limit_Mode","(null)","Unit","Primary_Lower","Primary_Upper","(null)","Unit","Second_Lower","Second_Upper","Monitor(1)","Monitor(2)","Nominal","Unit"]
def header(path):
    s = "%15s\n" % "Date:2021/11/25"
    s += "%13s\n" % "Time:13:45:01"
    s += "%20s\n" % ("File_Name:" + path)
    s += "%12s\n" % "Version:2.05n"
    s += "%23s\n" % "Version_Date:2021/11/25"
    s += "%13s" % "Exe_DateTime:" + "%19s\n" % "(null)"
    s += "%10s" % "Serial_No:" + "%10s\n" % "(null)"
    return s
def n(x): return x if x != "" else "(null)"
STEPS = [
 ["1","Cs-Rs","Freq(kHz)","1.000","Level(V)","1.00","Primary","SEQ","","pF","0.00000","0.00000","","","","","ABS","OFF","0.50000","nF"],
 ["2","Ls-Q","Freq(Hz)","100.00","Level(mA)","0.10","Both","SEQ",""," H","-10.0000","10.0000","","","0.00000","0.00000","OFF","REL","-10.0000"," H"],
 ["3","DCR","","","","","Primary","SEQ",""," ohm","1.00000","2.00000","","","","","OFF","OFF","",""],
]
def row(cells): return ROW % tuple(n(c) for c in cells)
def section(steps): return "%30s\n" % "**********List_Setup**********" + ROW % tuple(LABELS) + "".join(row(s) for s in steps)
def write(name, text):
    with open(os.path.join(out, name), "wb") as f: f.write(text.replace("\n", "\r\n").encode("latin-1"))
P = "C:\\Tavrion\\ListSetup\\"
write("three_steps_ListSetup.txt", header(P + "three_steps_ListSetup.txt") + section(STEPS) + "%23s\n" % "**********END**********")
full = header(P + "x") + section(STEPS)
write("no_marker_ListSetup.txt", header(P + "x") + ROW % tuple(LABELS) + "".join(row(s) for s in STEPS) + "%23s\n" % "**********END**********")
write("no_end_ListSetup.txt", full)
cut = full[: full.index(" Ls-Q") + 40]
write("cut_in_step_ListSetup.txt", cut)
bad = [list(s) for s in STEPS]; bad[1][18] = "1-2"
write("bad_nominal_ListSetup.txt", header(P + "x") + section(bad) + "%23s\n" % "**********END**********")
write("header_only_ListSetup.txt", header(P + "x") + section([]) + "%23s\n" % "**********END**********")

# The list result files of the tests.
RES = " %9s %6s %6s %9s %8s %8s %12s %12s %6s %10s %6s %10s %6s %12s %6s %12s %6s %10s\n"
RLAB = ["Record_No","Loop","Step","Function","Mon(1)","Mon(2)","Freq(kHz)","Level","Unit","Primary","Unit","Second","Unit","Monitor(1)","Unit","Monitor(2)","Unit","CMP(P/S)"]
def split(cell):
    t = cell.lstrip(" ")
    if t == "": return ("(null)", "(null)")
    i = t.find(" ")
    if i < 0: return (t, "(null)")
    u = t[i:].strip(" ")
    return (t[:i], u if u else "(null)")
def resline(no, row):
    f = [str(no)] + [n(c) for c in row[0:5]]
    f.append(split(row[5])[0])
    for c in row[6:11]: f.extend(split(c))
    j = row[11].lstrip(" ")
    f.append(j if j else "(null)")
    return RES % tuple(f)
RUN_STEPS = STEPS[:2]
RUN = [
 ["1","1","Cs-Rs","ABS","OFF","1.000 kHz","1.00 V"," 100.123 pF"," 12.3456  ohm"," 1.2345 kohm","","PASS"],
 ["1","2","Ls-Q","OFF","REL","100.00 Hz","0.10 mA","OVERLOAD"," 45.6780   ",""," 0.0012   %","FAIL"],
 ["2","1","Cs-Rs","ABS","OFF","1.000 kHz","1.00 V","OVERLOAD  pF"," -1.23456  ohm"," 1.2346 kohm","","P-L"],
 ["2","2","Ls-Q","OFF","REL","100.00 Hz","0.10 mA"," 1.23456 mH"," 45.6781   ",""," -0.0031   %","  "],
]
def result(path, steps, rows):
    s = header(path) + section(steps)
    s += "%36s\n" % "**********List_Meas_Result**********" + RES % tuple(RLAB)
    s += "".join(resline(i + 1, r) for i, r in enumerate(rows))
    return s + "%23s\n" % "**********END**********"
R = "C:\\Tavrion\\ListMeasResult\\"
write("two_loops_ListMeasResult.txt", result(R + "two_loops_ListMeasResult.txt", RUN_STEPS, RUN))
write("empty_ListMeasResult.txt", result(R + "empty_ListMeasResult.txt", RUN_STEPS, [[""] * 12]))
