#!/usr/bin/env bash
# Lets the autopilot play one run on several seeds and prints what each achieved.
#
#   tools/prove.sh "zone 3" mission:0 1 2 3      tools/prove.sh "challenge 7" score 1
#
# A zone is played with the skills learned by then, any other run with all of them. UPGRADES=1 grants every
# upgrade, BOSS=1 skips to the zone's fight, and FRAMES limits the run.
set -euo pipefail
run=$1 goal=$2
shift 2

skills=10
[[ $run == zone* ]] && skills=${run#zone }
for seed in "$@"; do
    SECONDS=0
    result=$("$(dirname "$0")/../build/bin/playtest" --seed "$seed" <<SCRIPT
skills $skills
${UPGRADES:+upgrades}
start $run
${BOSS:+boss}
autopilot ${FRAMES:-12000} $goal
records
SCRIPT
    )
    echo "$run, $goal, seed $seed, ${SECONDS}s: $result"
done
