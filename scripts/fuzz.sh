#!/bin/sh
# Builds a libFuzzer target from tools/fuzz/fuzz_<target>.cpp with ASan and
# UBSan and runs it for the given seconds from its seed corpus.
#   scripts/fuzz.sh listsetup 600
#   scripts/fuzz.sh reply 600
# Findings (crash-*, leak-*, timeout-*) land in build-fuzz/<target>/.
set -eu
cd "$(dirname "$0")/.."
TARGET="${1:?usage: scripts/fuzz.sh <target> <seconds>}"
SECONDS_TO_RUN="${2:-60}"
OUT="build-fuzz/$TARGET"
mkdir -p "$OUT/corpus"

case "$TARGET" in
listsetup)
    SOURCES="listtest/core/ListSetupFile.cpp listtest/core/StepNominal.cpp listtest/core/StepTable.cpp
             listtest/core/CellChecks.cpp listtest/core/RowFormat.cpp common/Identity.cpp
             common/CellTable.cpp common/Lookups.cpp common/MeasText.cpp platform/core/Convert.cpp
             platform/core/RegularFile.cpp platform/core/SafeSave.cpp readout/core/FileText.cpp"
    ;;
reply)
    SOURCES="readout/core/ReplyLength.cpp readout/core/ReplyParse.cpp readout/core/ReplyDecode.cpp readout/core/UnitFit.cpp
             common/MeasText.cpp common/Lookups.cpp platform/core/Convert.cpp"
    ;;
*)
    echo "unknown target: $TARGET" >&2
    exit 2
    ;;
esac

CXX="${CXX:-clang++}"
# shellcheck disable=SC2086
"$CXX" -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I. $(pkg-config --cflags Qt6Core) \
    "tools/fuzz/fuzz_$TARGET.cpp" $SOURCES \
    $(pkg-config --libs Qt6Core) -o "$OUT/fuzz_$TARGET"

# The seed corpus stays as checked in; what the fuzzer finds goes to $OUT/corpus.
cd "$OUT"
exec ./"fuzz_$TARGET" -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -dict="../../tools/fuzz/$TARGET.dict" corpus "../../tools/fuzz/corpus/$TARGET"
