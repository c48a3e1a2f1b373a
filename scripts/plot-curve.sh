#!/usr/bin/env bash
# Draws the difficulty curve: tindrel-levels report | scripts/plot-curve.sh > docs/difficulty-curve.svg
set -euo pipefail

awk -F, '
function x(level) { return 60 + level * 1.5 }
function y(rate) { return 380 - rate * 320 }
function label(px, py, anchor, text) { printf "<text x=\"%d\" y=\"%d\" text-anchor=\"%s\">%s</text>\n", px, py, anchor, text }
function dot(px, py, kind) { printf "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"2.6\" fill=\"%s\"/>\n", px, py, paint[kind] }
BEGIN {
    paint["NORMAL"] = "#2f9be8"; paint["HARD"] = "#e8262b"; paint["SUPPER_HARD"] = "#8b2fd0"
    print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"430\" font-family=\"sans-serif\" font-size=\"14\">"
    print "<rect width=\"1000\" height=\"430\" fill=\"white\"/>"
    label(60, 32, "start", "Games won by random legal taps, by level")
    for (percent = 0; percent <= 100; percent += 25) {
        printf "<rect x=\"60\" y=\"%d\" width=\"900\" height=\"1\" fill=\"#ddd\"/>\n", y(percent / 100)
        label(50, y(percent / 100) + 5, "end", percent "%")
    }
    for (level = 0; level <= 600; level += 100) label(x(level), 408, "middle", level)
    dot(680, 27, "NORMAL"); label(690, 32, "start", "normal")
    dot(780, 27, "HARD"); label(790, 32, "start", "hard")
    dot(870, 27, "SUPPER_HARD"); label(880, 32, "start", "super hard")
}
$1 ~ /^[0-9]+$/ { dot(x($1), y($6), $2) }
END { print "</svg>" }'
