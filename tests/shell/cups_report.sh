#!/usr/bin/env bash
# An activity report printed through the desktop's print system: a private cupsd with a PDF
# printer (cups-pdf) takes the report from QLT's printer command "lp -d PDF", and the report's
# lines are found in the PDF's text. Arguments: path to QLT, source directory. Exit 0 pass,
# 1 fail, 77 when CUPS, cups-pdf or pdftotext is missing or cupsd cannot start here.
set -u
qlt=${1:?usage: cups_report.sh path-to-QLT source-dir}
case $qlt in /*) ;; *) qlt=$PWD/$qlt ;; esac
tests=$(dirname "$qlt")/tests/qlt_tests

skip() { echo "SKIP: $*"; exit 77; }
for tool in cupsd lpadmin lp lpstat pdftotext; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (cups, poppler-utils)"
done
[ -x /usr/lib/cups/filter/texttopdf ] || skip "CUPS's text filter is not installed (cups-filters)"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is not installed"
ppd=$(ls /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -n 1)
[ -n "$ppd" ] || skip "the cups-pdf printer description is not installed"
[ -x "$tests" ] || { echo "FAIL: $tests not built"; exit 1; }

work=$(mktemp -d)
cupsd_pid=""
cleanup() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work"/{etc/ppd,spool/tmp,cache,state,log,out}
chmod 0755 "$work" "$work"/*
socket=$work/cups.sock
cat > "$work/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat > "$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
ServerBin $work/bin
DataDir /usr/share/cups
SystemGroup root
CONF
# The scheduler runs CUPS's text filter with CHARSET=utf-8 for every job lp sends (the charset a
# client names in the document format does not reach it), and on that path the filter embeds its
# TrueType font as bare glyph numbers without a text map: the PDF looks right, but its text
# cannot be read back. The report is US-ASCII; told so, the same filter sets it in the PDF
# standard Courier with its standard encoding, which Ghostscript and pdftotext keep as text.
# The private instance's programs are the system's, with one more filter that runs texttopdf so
# for plain text, at a lower cost than the stock conversion (cost 32), so cupsd picks it.
mkdir -p "$work/bin/filter"
for dir in /usr/lib/cups/*; do
  [ "$(basename "$dir")" = filter ] || ln -s "$dir" "$work/bin/$(basename "$dir")"
done
ln -s /usr/lib/cups/filter/* "$work/bin/filter/"
cat > "$work/bin/filter/texttopdf-us-ascii" <<'FILTER'
#!/bin/sh
CHARSET=us-ascii exec "$CUPS_SERVERBIN/filter/texttopdf" "$@"
FILTER
chmod 0755 "$work/bin" "$work/bin/filter" "$work/bin/filter/texttopdf-us-ascii"
echo "text/plain application/pdf 10 texttopdf-us-ascii" > "$work/etc/us-ascii.convs"
# cups-pdf reads its settings from /etc/cups alone and writes into the job owner's home of the
# user database, whatever HOME says. The private scheduler runs in a mount namespace of its own
# where /etc/cups holds only a cups-pdf.conf that sends every PDF (and cups-pdf's spool) into the
# work folder: nothing is written to a home, and the system's configuration is left alone.
mkdir -p "$work"/{cups-pdf,pdf-spool}
grep -vE '^[[:space:]]*(Out|AnonDirName|Spool)[[:space:]]' /etc/cups/cups-pdf.conf \
  > "$work/cups-pdf/cups-pdf.conf" 2>/dev/null || true
printf 'Out %s\nAnonDirName %s\nSpool %s\n' "$work/out" "$work/out" "$work/pdf-spool" \
  >> "$work/cups-pdf/cups-pdf.conf"
chmod 0755 "$work/cups-pdf" "$work/pdf-spool"
in_private_etc='mount --bind "$0" /etc/cups && exec "$@"'
unshare --mount --propagation private sh -c "$in_private_etc" "$work/cups-pdf" true 2>/dev/null ||
  skip "no mount namespace here for the private cups-pdf configuration"
# unshare and sh exec in turn: the process started here is cupsd itself.
unshare --mount --propagation private sh -c "$in_private_etc" "$work/cups-pdf" \
  cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$socket
for _ in $(seq 1 50); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  kill -0 "$cupsd_pid" 2>/dev/null || skip "cupsd could not start here: $(tail -n 3 "$work/log/error_log" 2>/dev/null)"
  sleep 0.1
done
lpstat -r 2>/dev/null | grep -q "is running" || skip "cupsd did not answer on its socket"
lpadmin -p PDF -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=gs ||
  skip "the PDF printer could not be set up"

# cups-pdf names the file after the job's title; the report's PDF is the one written after this
# stamp.
out_dir=$work/out
touch "$work/stamp"

expect=$work/expected.txt
LC_ALL=C QLT_TEST_CUPS_EXPECT=$expect "$tests" --gtest_filter=PrintReport.ThroughLpToAPdfPrinter \
  > "$work/gtest.log" 2>&1 || { cat "$work/gtest.log"; echo "FAIL: the printing test failed"; exit 1; }
[ -s "$expect" ] || { cat "$work/gtest.log"; echo "FAIL: nothing was printed"; exit 1; }

pdf=""
for _ in $(seq 1 300); do
  pdf=$(find "$out_dir" -maxdepth 1 -iname '*.pdf' -newer "$work/stamp" -printf '%f\n' | head -n 1)
  [ -n "$pdf" ] && break
  sleep 0.1
done
if [ -z "$pdf" ]; then
  echo "FAIL: no PDF appeared in $out_dir"; tail -n 20 "$work/log/error_log" 2>/dev/null; exit 1
fi
sleep 0.5  # the backend may still be writing it
text=$(pdftotext -layout "$out_dir/$pdf" - | tr -s ' ')
pages=$(pdfinfo "$out_dir/$pdf" 2>/dev/null | sed -n 's/^Pages:[[:space:]]*//p')
rm -f "$out_dir/$pdf"
[ "$pages" = 1 ] || { echo "FAIL: the report's PDF has ${pages:-no} pages, not 1"; exit 1; }
status=0
while IFS= read -r line; do
  [ -z "$line" ] && continue
  if ! grep -qF -- "$line" <<<"$text"; then
    echo "FAIL: the PDF lacks \"$line\""
    status=1
  fi
done < "$expect"
[ $status -eq 0 ] && echo "PASS: the report's lines are in the PDF"
exit $status
