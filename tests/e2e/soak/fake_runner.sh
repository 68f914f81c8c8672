#!/bin/sh
# Stands in for the runner to show that the soak catches each kind of fault. The run's seed picks
# its fault: 0 none, 1 a crash, 2 an unknown error line, 3 a currency below 0, 4 a save that does
# not parse, 5 a hang, 6 an expected error line, 7 a sanitizer report in a run that exits well.
seed=0 data= report=
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed=$2; shift ;;
    --data-dir) data=$2; shift ;;
    --report) report=$2; shift ;;
    --autoplay|--headless) ;;
    *) shift ;;
  esac
  shift
done
save="$data/Resources/GameData/UserData.json"
mkdir -p "$(dirname "$save")"
catnip=3 errors=0
case $((seed % 8)) in
  1) kill -SEGV $$ ;;
  2) echo "Something wrong" >&2; errors=1 ;;
  3) catnip=-5 ;;
  5) exec sleep 30 ;;
  6) echo "Wrong Direction  :  (0.0, 0.0)" >&2; errors=1 ;;
  7) echo "game/stage/Cat.cpp:108:5: runtime error: signed integer overflow" >&2 ;;
esac
if [ $((seed % 8)) -eq 4 ]; then
  printf '{"catJelly":10,"catnip":' > "$save"
else
  printf '{"catJelly":10,"catnip":%s,"bell":0}' "$catnip" > "$save"
fi
printf '{"errors":%s,"state":"GameOver","scenesLoaded":["InGame"]}' "$errors" > "$report"
