#!/usr/bin/env bash
# Usage: check-layers.sh BUILD [NINJA]
# Fails on a header that the compiler opened for a library, a program or a test program of the project and that lies
# in a folder whose library that one does not link: a lower layer's file that reaches a higher layer, or one developers'
# program that reaches another which it does not stand on. What counts is what the compiler opened, however the
# include was written: BUILD is a Ninja build tree that has been built, and Ninja keeps the compiler's list of the
# headers that each object opened (`ninja -t deps`). BUILD/layers.txt (cmake/layers.cmake) says what each target may
# open. NINJA is the ninja program, ninja by default.
set -euo pipefail
build=$(realpath "$1")
ninja=${2:-ninja}

fail() {
  echo "Layers: $*" >&2
  exit 1
}
[[ -f $build/build.ninja ]] ||
  fail "$build is not a Ninja build, and the check reads Ninja's record of the headers that each file opened:" \
    "configure it with -G Ninja, as every preset does"
[[ -f $build/layers.txt ]] || fail "$build has no layers.txt, which cmake/layers.cmake writes when the tests are on"
cd "$build"
# The folders of layers.txt are relative to the source tree.
root=$(realpath "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' CMakeCache.txt)")

# Each object and the file that it is compiled from.
compiled=$(mktemp)
sed -n 's/^build \([^:]*\): CXX_COMPILER__[^ ]* \([^ ]*\).*/\1\t\2/p' build.ninja >"$compiled"
[[ -s $compiled ]] || fail "$build/build.ninja compiles nothing"
records=$(mktemp)
paths=$(mktemp)
opened=$(mktemp)
refused=$(mktemp)
trap 'rm -f "$compiled" "$records" "$paths" "$opened" "$refused"' EXIT
cut -f1 "$compiled" | xargs -d '\n' "$ninja" -t deps >"$records"
# Each path that the compiler opened or compiled, and where it really is, relative to the project; paths outside it
# stay whole.
{ sed -n 's/^    //p' "$records"; cut -f2 "$compiled"; } | sort -u >"$paths"
xargs -r -d '\n' realpath -m -- <"$paths" | paste "$paths" - >"$opened"

# chain OBJECT HEADER: the files by which the compiler came to the header. The object is only preprocessed again, which
# reads every header as text, those of a precompiled header too, and marks where each file begins (flag 1) and where
# the one that included it goes on (flag 2).
chain() {
  local command
  command=$("$ninja" -t commands -s "$1" |
    sed 's/ -MD -MT [^ ]* -MF [^ ]*//; s/ -o [^ ]*//; s/ -Xclang -emit-pch//; s/ -Xclang -include-pch -Xclang [^ ]*//')
  { sh -c "$command -E" 2>/dev/null || true; } | sed -n 's/^# [0-9]* "\([^"]*\)"\(.*\)$/\2\t\1/p' >"$paths"
  cut -f2 "$paths" | xargs -r -d '\n' realpath -m -- | paste "$paths" - |
    awk -v root="$root/" -v header="$root/$2" -F '\t' '
      $1 ~ /^ 1/ { depth++ }
      $1 ~ /^ 2/ { depth-- }
      # Markers of the compiler, such as <built-in>, are no files.
      { file[depth] = $2 ~ /^</ ? "" : index($3, root) == 1 ? substr($3, length(root) + 1) : $3 }
      $1 ~ /^ 1/ && $3 == header && !found++ {
        for (i = 1; i < depth; i++)
          if (file[i] != "")
            line = line file[i] ", which includes "
        print line file[depth]
      }'
}

status=0
awk -v root="$root/" -v build="$build" -v refused="$refused" -F '\t' '
  # owner(path): the folder of a target that holds the path, or nothing.
  function owner(path) {
    while (sub(/\/[^\/]*$/, "", path))
      if (path in layer)
        return path
    return ""
  }
  function described(target) {
    return folder[target] == "-" ? target : target " (" folder[target] ")"
  }
  # refuse(): tells of the first header of the object that its target may not open, and of how many others there are.
  function refuse(  message) {
    if (!forbidden)
      return
    if (pch)
      message = source ", the precompiled header of " target ", opens " first ", a header of " first_layer \
                ", which " described(first_user) " compiles with and does not link"
    else
      message = source ", compiled for " described(target) ", opens " first ", a header of " first_layer \
                ", which " target " does not link"
    if (forbidden > 1)
      message = message ", and " forbidden - 1 (forbidden > 2 ? " more headers" : " more header") \
                " that it may not open"
    print object "\t" first "\t" message > refused
    failed = 1
  }
  FILENAME == ARGV[1] {
    split($0, words, " ")
    folder[words[1]] = words[2]
    if (words[2] != "-")
      layer[words[2]] = 1
    for (i = 3; i in words; i++)
      if (words[1] ~ /:pch$/)
        users[words[1]] = users[words[1]] " " words[i]
      else
        allowed[words[1], words[i]] = 1
    next
  }
  FILENAME == ARGV[2] {
    real[$1] = index($2, root) == 1 ? substr($2, length(root) + 1) : $2
    next
  }
  FILENAME == ARGV[3] {
    compiled[$1] = real[$2]
    next
  }
  /^[^ ]/ {
    refuse()
    object = $0
    sub(/: .*/, "", object)
    objects++
    if ($0 !~ /\(VALID\)$/) {
      missing++
      if (!first_missing)
        first_missing = object
    }
    target = object
    if (!sub(/.*CMakeFiles\//, "", target) || !sub(/\.dir\/.*/, "", target) || !(target in folder)) {
      print object ": the object of no target that layers.txt knows: configure " build " again" > "/dev/stderr"
      failed = 1
    }
    pch = object ~ /\/cmake_pch\.[^\/]*$/ && (target ":pch") in users
    source = compiled[object]
    forbidden = 0
    next
  }
  /^    / {
    path = real[substr($0, 5)]
    if (!(path in owners))
      owners[path] = owner(path)
    to = owners[path]
    if (to == "")
      next
    checked++
    user = target
    if (pch) {
      split(users[target ":pch"], served, " ")
      for (i = 1; i in served && (served[i], to) in allowed; i++)
        ;
      user = (i in served) ? served[i] : target
    }
    if ((user, to) in allowed)
      next
    if (!forbidden++) {
      first = path
      first_layer = to
      first_user = user
    }
  }
  END {
    refuse()
    if (missing)
      printf "Layers: %d of the %d objects have no record of what they opened, such as %s: build %s first\n",
             missing, objects, first_missing, build > "/dev/stderr"
    if (failed || missing)
      exit 1
    printf "Layers: %d objects opened headers of the project %d times, each of a folder that its target links\n",
           objects, checked
  }
' layers.txt "$opened" "$compiled" "$records" || status=$?
while IFS=$'\t' read -r object header message; do
  echo "$message" >&2
  through=$(chain "$object" "$header")
  [[ -z $through ]] || echo "    as it includes $through" >&2
done <"$refused"
exit $status
