#!/usr/bin/env bash
# Builds the release for arm64 Linux, as a port to a phone would, and checks under qemu-user that it plays as the
# native build does: the tests, the proofs of levels from all over the curve, and a fixed-seed monkey script whose
# output must be the native build's line for line.
#
# The sysroot is unpacked from Debian's arm64 packages (build-arm64/sysroot), fetched through the machine's own package
# sources: nothing arm64 is installed on the machine, and no arm64 code runs but under qemu. docs/porting.md gives
# its run time; JOBS sets how many cores it uses.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
top=$PWD/build-arm64
sysroot=$top/sysroot
emulate=(qemu-aarch64-static -L "$sysroot")

# What runs under emulation and is left out: the endurance suite plays hundreds of thousands of actions and times the
# game against a native processor's pace. The sanitizer build runs it, natively.
# A death test of the thread-safe kind starts its own arm64 program again, not through qemu, which the kernel cannot.
left_out='^endurance\.|^engine\.ServiceDeathTest\.'
# Blocks of ten levels from the start of the curve to its end.
level_blocks=(1 91 181 271 361 451 541 591)
monkey_script=tests/scenarios/scripts/a_monkey_run_repeats_on_every_machine.drive

started=$SECONDS
step() { printf '\n== %s (at %d s)\n' "$1" $((SECONDS - started)); }

step "Tools"
scripts/setup.sh play devtools test arm64

step "Sysroot"
made_from=$(sha256sum scripts/arm64-sysroot.txt | cut -d' ' -f1)
if [[ $(cat "$sysroot/.made-from" 2>/dev/null) != "$made_from" ]]; then
  rm -rf "$sysroot" "$top/apt"
  # Apt of its own, for arm64 alone, with nothing installed: it fetches each package and everything it depends on.
  apt_dir=$top/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$sysroot"
  : >"$apt_dir/status"
  apt=(apt-get -q -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o Dir::State="$apt_dir"
       -o Dir::State::Lists="$apt_dir/lists" -o Dir::State::status="$apt_dir/status" -o Dir::Cache="$apt_dir/cache")
  "${apt[@]}" update >/dev/null
  mapfile -t packages < <(grep -Ev '^(#|$)' scripts/arm64-sysroot.txt)
  "${apt[@]}" install --download-only --no-install-recommends -y "${packages[@]}" >/dev/null
  debs=("$apt_dir"/cache/archives/*.deb)
  echo "Unpacking ${#debs[@]} packages"
  for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$sysroot"; done

  # As on an installed system, /lib, /bin and /sbin are /usr's.
  for folder in lib bin sbin; do
    [[ -d $sysroot/$folder && ! -L $sysroot/$folder ]] || continue
    mkdir -p "$sysroot/usr/$folder"
    cp -a "$sysroot/$folder/." "$sysroot/usr/$folder/"
    rm -rf "${sysroot:?}/$folder"
    ln -s "usr/$folder" "$sysroot/$folder"
  done
  # A link to an absolute path would lead out of the sysroot, into the machine's own files.
  while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -s -m --relative-to="$(dirname "$link")" "$sysroot$target")" "$link"
  done < <(find "$sysroot" -type l -lname '/*' -print0)
  rm -rf "$apt_dir/cache"
  echo "$made_from" >"$sysroot/.made-from"
fi

step "Native build"
cmake --preset release --log-level=WARNING
cmake --build --preset release --parallel "$jobs" --target tindrel-drive

step "arm64 build"
cmake --preset arm64 --log-level=WARNING
cmake --build --preset arm64 --parallel "$jobs"
file -b build-arm64/build/bin/tindrel | grep -q 'ARM aarch64' || { echo "not an arm64 program" >&2; exit 1; }

step "The same monkey script, native and under qemu"
# The scenario's script, and then what its events were, and as much again.
script=$(cat "$monkey_script"; printf 'events\nmonkey 400\nstate\nevents\n')
for seed in 1 7; do
  native=$(build/bin/tindrel-drive --seed "$seed" <<<"$script" 2>/dev/null)
  arm64=$("${emulate[@]}" build-arm64/build/bin/tindrel-drive --seed "$seed" <<<"$script" 2>/dev/null)
  if [[ $native != "$arm64" ]]; then
    diff <(echo "$native") <(echo "$arm64") | head -20 >&2
    echo "seed $seed: the arm64 build's run differs from the native one's" >&2
    exit 1
  fi
  echo "seed $seed: the same $(wc -l <<<"$native") lines"
done

step "Levels under qemu"
won=0
for first in "${level_blocks[@]}"; do
  summary=$("${emulate[@]}" build-arm64/build/bin/tindrel-levels --jobs "$jobs" verify "$first" $((first + 9)) | tail -1)
  echo "$first-$((first + 9)): $summary"
  [[ $summary =~ ^([0-9]+)\ won,\ 0\ failed$ ]] || { echo "a level was not won" >&2; exit 1; }
  won=$((won + BASH_REMATCH[1]))
done
echo "$won levels won"

step "Tests under qemu, but for $left_out"
ctest --preset arm64 --parallel "$jobs" --exclude-regex "$left_out"

step "arm64 checked in $((SECONDS - started)) s"
