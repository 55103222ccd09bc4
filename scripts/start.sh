#!/usr/bin/env bash
# Installs what is needed, builds the suite (Release) and starts one of its programs:
#   bash scripts/start.sh [kvarnis|doravel|mirtago|pelunda|vantrel|korbesk|tesmola|lisnoya]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/suite.bash"

program=${1:-kvarnis}
case "$program" in
kvarnis | doravel | mirtago | pelunda | vantrel | korbesk | tesmola | lisnoya) ;;
*)
    echo "unknown program: $program" >&2
    echo "programs: kvarnis doravel mirtago pelunda vantrel korbesk tesmola lisnoya" >&2
    exit 2
    ;;
esac

suite_setup build
suite_build "$suite_root/build" -DCMAKE_BUILD_TYPE=Release -DSUITE_BUILD_TESTS=OFF
exec "$suite_root/build/bin/$program"
