#!/usr/bin/env bash
# Usage: check-layers.sh BUILD [NINJA]
# Holds every file that the compiler opened for a target of the project, in C++ or C, to the order of the layers, as
# BUILD/layers.txt states it (cmake/layers.cmake). It fails on:
# - a header of a folder that the target does not link: a higher layer's, or that of another target of its own layer
#   that it does not link;
# - a header of the project in no layer's folder, or in the build folder, but for the build's precompiled headers and
#   the files that compile each header on its own;
# - a source of a layer's folder compiled for a target of another folder, whatever its name;
# - a header of a layer's folder that is not compiled on its own for its folder's target, as each .h file is;
# - a symbol that an object needs, weakly or not, and that only targets of folders it may not open define, libraries
#   or programs, as a function declared by hand, with no include, is; and an object whose symbols nm cannot read.
# The system's headers, outside the project or found through -isystem or the sysroot, belong to no layer, but a file of a
# target's folder is that folder's however the compiler found it. What counts is what the compiler opened, however the
# include was written: Ninja keeps the compiler's list of the headers that each object opened (`ninja -t deps`), so
# BUILD must be a Ninja build tree that is up to date. Each include that reaches out of its layer is named by file and
# line, with the includes by which the compiler came to it, or where an option of the compiler (-include) opens it, by
# the source compiled with it. NINJA is the ninja program, ninja by default.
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
root=$(realpath "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' CMakeCache.txt)")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The record is the last build's, so the build must have nothing left to do. Ninja alone cannot say so: it runs the
# check of CMake's globs at every build, and in a dry run takes its result for a change. So the globs are checked here,
# as the build would, and Ninja then looks at the rest.
if [[ -f CMakeFiles/VerifyGlobs.cmake ]]; then
  "$(sed -n 's/^CMAKE_COMMAND:INTERNAL=//p' CMakeCache.txt)" -P CMakeFiles/VerifyGlobs.cmake >/dev/null 2>&1 ||
    fail "CMake cannot check the globs of $build: configure it again"
fi
sed 's/^build \([^:]*cmake\.verify_globs\): VERIFY_GLOBS .*/build \1: phony/' build.ninja >"$work/build.ninja"
if ! "$ninja" -f "$work/build.ninja" -n build.ninja all >"$work/pending" 2>&1 ||
  ! grep -q '^ninja: no work to do' "$work/pending"; then
  fail "$build is not up to date, and the check reads the record of its last build: build it first" \
    "(cmake --build $build)"
fi

# Each object and the file that it is compiled from, as C++ or C.
sed -n 's/^build \([^:]*\): \(C\|CXX\)_COMPILER__[^ ]* \([^ ]*\).*/\1\t\3/p' build.ninja >"$work/compiled"
[[ -s $work/compiled ]] || fail "$build/build.ninja compiles nothing"
cut -f1 "$work/compiled" | xargs -d '\n' "$ninja" -t deps >"$work/records"
# Each path that the compiler opened or compiled, and where it really is.
{ sed -n 's/^    //p' "$work/records"; cut -f2 "$work/compiled"; } | sort -u >"$work/paths"
xargs -r -d '\n' realpath -m -- <"$work/paths" | paste "$work/paths" - >"$work/opened"
# The folders of the system's headers, which may lie within the project, as a sysroot or a standard library unpacked
# there does.
{ grep -o -- '-isystem [^ ]*\|--sysroot=[^ ]*' build.ninja || true; } | sed 's/^-isystem //; s/^--sysroot=//' | sort -u |
  xargs -r -d '\n' realpath -m -- >"$work/system"

# The shared part of both passes below: where a path lies.
classify='
  function under(path, folder) {
    return index(path "/", folder "/") == 1
  }
  # shown(path): the path as the messages give it, relative to the project where it lies within.
  function shown(path) {
    return under(path, root) ? substr(path, length(root) + 2) : path
  }
  # owner(path): the folder of a target that holds the path, or nothing.
  function owner(path) {
    path = shown(path)
    while (sub(/\/[^\/]*$/, "", path))
      if (path in layer)
        return path
    return ""
  }
  # place(path): the folder of a target that holds the path, however the compiler found it; else "system" for a file
  # of the system or outside the project, "build" for a file that compiles a header on its own or for the precompiled
  # header, "stray" for any other file of the build folder, or "apart" for a file of the project in
  # no layer folder.
  function place(path,  dir, holder) {
    if (path in places)
      return places[path]
    holder = under(path, root) ? owner(path) : ""
    if (holder != "")
      return places[path] = holder
    for (dir in sysdirs)
      if (under(path, dir))
        return places[path] = "system"
    if (under(path, build))
      return places[path] = (substr(path, length(build) + 2) ~ /^headers\/.*\.h\.cpp$|^(.*\/)?CMakeFiles\/[^\/]*\.dir\/cmake_pch\./) \
                            ? "build" : "stray"
    return places[path] = under(path, root) ? "apart" : "system"
  }
  function described(target) {
    return folder[target] == "-" ? target : target " (" folder[target] ")"
  }
  function rank(of,  i, found) {
    found = -1
    for (i = 1; i in order; i++)
      if (under(of, order[i]))
        found = i
    return found
  }
  # why(target, path): how the target may not open the path, or nothing if it may.
  function why(target, path,  where) {
    where = place(path)
    if (where == "system" || where == "build")
      return ""
    if (where == "stray")
      return "which lies in the build folder"
    if (where == "apart")
      return "which lies in no layer'\''s folder"
    if ((target, where) in allowed)
      return ""
    if (rank(where) > rank(folder[target]))
      return "a header of " where ", in a layer above " described(target)
    return "a header of " where ", which " described(target) " does not link"
  }
  BEGIN {
    while ((getline dir < (work "/system")) > 0)
      sysdirs[dir] = 1
  }
  function read_layers() {
    split($0, words, " ")
    if (words[1] == ":order") {
      for (i = 2; i in words; i++)
        order[i - 1] = words[i]
      return
    }
    folder[words[1]] = words[2]
    if (words[2] != "-")
      layer[words[2]] = 1
    for (i = 3; i in words; i++)
      if (words[1] ~ /:pch$/)
        users[words[1]] = users[words[1]] " " words[i]
      else
        allowed[words[1], words[i]] = 1
  }
'

# The first pass reads the record of every object. It writes each message that needs no more to said, and for each
# object that opened what its target may not, the object, the target, the path and why to faulty: the second pass
# finds the includes that reached those paths.
status=0
awk -v root="$root" -v build="$build" -v work="$work" -v said="$work/said" -v faulty="$work/faulty" -F '\t' "$classify"'
  # judge(): the object that the record just read tells of.
  function judge(  i, served, path, reason) {
    if (object == "")
      return
    split(pch ? users[target ":pch"] : " " target, served, " ")
    for (path in seen) {
      where = place(path)
      if (where in layer && !(path in compiled_source) && !(path in covered) && !(path in told)) {
        told[path] = 1
        print shown(path) " is a header of " where ", but no target of " where " compiles it on its own, as it does " \
              "each .h file of its folder: name it .h" > said
      }
      for (i = 1; i in served && path != compiled[object]; i++) {
        reason = why(served[i], path)
        if (reason != "") {
          print object "\t" served[i] "\t" path "\t" reason > faulty
          break
        }
      }
    }
    delete seen
  }
  FILENAME == ARGV[1] {
    read_layers()
    next
  }
  FILENAME == ARGV[2] {
    real[$1] = $2
    next
  }
  FILENAME == ARGV[3] {
    compiled[$1] = real[$2]
    # A file that compiles one header on its own, named after it.
    if (under(real[$2], build "/headers")) {
      header = substr(real[$2], length(build "/headers") + 2)
      sub(/\.cpp$/, "", header)
      covered[root "/" header] = 1
    } else
      compiled_source[real[$2]] = 1
    next
  }
  /^[^ ]/ {
    judge()
    object = $0
    sub(/: .*/, "", object)
    objects++
    target = object
    if (!sub(/.*CMakeFiles\//, "", target) || !sub(/\.dir\/.*/, "", target) || !(target in folder)) {
      print object ": the object of no target that layers.txt knows: configure " build " again" > "/dev/stderr"
      failed = 1
    }
    pch = object ~ /\/cmake_pch\.[^\/]*$/ && (target ":pch") in users
    path = compiled[object]
    source = shown(path)
    where = place(path)
    if (where == "stray" || where in layer && where != folder[target])
      print source " is compiled for " described(target) ", but lies in " (where == "stray" ? "the build folder" : where) \
            ": a file is compiled only for the target of its own folder" > said
    next
  }
  /^    / {
    path = real[substr($0, 5)]
    seen[path] = 1
    if (place(path) in layer)
      checked++
  }
  END {
    judge()
    printf "%d objects opened headers of the project %d times\n", objects, checked > (said ".count")
    if (failed)
      exit 1
  }
' layers.txt "$work/opened" "$work/compiled" "$work/records" || status=$?
touch "$work/said" "$work/faulty"

# What each object calls or reads of another target counts as its headers do: a symbol that an object needs, weakly or
# not, and that only targets it may not open define, is named with the source and the target that defines it. So a
# declaration written out by hand, with no include, is seen too, of a library's code or of a program's own. What a
# program defines in C, as a program may stand in for the system's functions, what a target of no layer defines, and the
# global operators new and delete, which a library may replace, are the system's. The precompiled headers are no
# objects.
nm=$(sed -n 's/^CMAKE_NM:FILEPATH=//p' CMakeCache.txt)
cut -f1 "$work/compiled" | grep -v '\.\(gch\|pch\)$' | xargs -r -d '\n' "${nm:-nm}" -A -g -P >"$work/symbols" ||
  fail "${nm:-nm} cannot read the symbols of every object of $build"
sed -n 's/^build [^:]*: [A-Z]*_EXECUTABLE_LINKER__\([^ ]*\)_[A-Za-z]* .*/\1/p' build.ninja >"$work/programs"
filter=$(command -v c++filt || echo cat)
awk -v root="$root" -v build="$build" -v work="$work" "$classify"'
  function target_of(object,  target) {
    target = object
    sub(/.*CMakeFiles\//, "", target)
    sub(/\.dir\/.*/, "", target)
    return target
  }
  FILENAME == ARGV[1] {
    read_layers()
    next
  }
  FILENAME == ARGV[2] {
    split($0, fields, "\t")
    real[fields[1]] = fields[2]
    next
  }
  FILENAME == ARGV[3] {
    split($0, fields, "\t")
    source[fields[1]] = shown(real[fields[2]])
    next
  }
  FILENAME == ARGV[4] {
    program[$0] = 1
    next
  }
  {
    object = $1
    sub(/:$/, "", object)
    target = target_of(object)
    if (!(target in folder))
      next
    # nm tells a symbol that the object needs by U, or w and v where it needs it weakly.
    if ($3 ~ /^[Uwv]$/)
      needed[object, $2] = 1
    else if ((!(target in program) || $2 ~ /^_Z/) && folder[target] != "-" &&
             index(" " definers[$2] " ", " " target " ") == 0)
      definers[$2] = definers[$2] " " target
  }
  END {
    for (pair in needed) {
      split(pair, parts, SUBSEP)
      symbol = parts[2]
      if (!(symbol in definers) || symbol ~ /^_Z(nw|na|dl|da)/)
        continue
      target = target_of(parts[1])
      count = split(definers[symbol], defining, " ")
      for (i = 1; i <= count; i++)
        if ((target, folder[defining[i]]) in allowed)
          break
      if (i <= count)
        continue
      # One message for each source and library, with the first of the symbols by name.
      key = parts[1] SUBSEP defining[1]
      if (!(key in first) || symbol < first[key])
        first[key] = symbol
      uses[key]++
    }
    for (key in first) {
      split(key, parts, SUBSEP)
      target = target_of(parts[1])
      other = parts[2]
      more = uses[key] - 1
      print source[parts[1]] " uses " first[key] (more ? " and " more " more" : "") " of " described(other) ", " \
            (rank(folder[other]) > rank(folder[target]) ? "in a layer above " described(target) \
                                                         : "which " described(target) " does not link")
    }
  }
' layers.txt "$work/opened" "$work/compiled" "$work/programs" "$work/symbols" | "$filter" >>"$work/said"

# includes OBJECT: the lines of the object's file as the compiler reads it, with the precompiled header read as text,
# and where each file begins (flag 1) and where the one that included it goes on (flag 2): line, flags, path.
includes() {
  local command
  command=$("$ninja" -t commands -s "$1" |
    sed 's/ -MD -MT [^ ]* -MF [^ ]*//; s/ -o [^ ]*//; s/ -Xclang -emit-pch//; s/ -Xclang -include-pch -Xclang [^ ]*//')
  { sh -c "$command -E" </dev/null 2>/dev/null || true; } |
    sed -n 's/^# \([0-9]*\) "\([^"]*\)"\(.*\)$/\1\t\3\t\2/p' >"$2.markers"
  cut -f3 "$2.markers" | xargs -r -d '\n' realpath -m -- | paste "$2.markers" -
}

# walk "N<tab>OBJECT": each include of the object by which a file that its target may open comes to one that it may
# not (wanted.N names them, with the target and why), with the includes by which the compiler came to that file, into
# found.N.
walk() {
  local n=${1%%$'\t'*} object=${1#*$'\t'}
  includes "$object" "$work/walk.$n" | awk -v root="$root" -v build="$build" -v work="$work" -v found="$work/found.$n" \
    -F '\t' "$classify"'
    FILENAME == ARGV[1] {
      target = $1
      reason[$2] = $3
      next
    }
    # A marker of the compiler, such as <command-line>, is no file, and the file that compiles a header on its own
    # stands for the header.
    function file(named, path) {
      return named ~ /^</ || under(path, build "/headers") && path ~ /\.h\.cpp$/ ? "" : shown(path)
    }
    # begin(): a node for the file that the compiler now reads, at the depth of the include.
    function begin() {
      node[depth] = ++nodes
      # The source of the object: for a file that compiles a header on its own, the header.
      if (nodes == 1) {
        source = under($4, build "/headers") ? substr($4, length(build "/headers") + 2) : shown($4)
        sub(/\.h\.cpp$/, ".h", source)
      }
      name[nodes] = file($3, $4)
      real_of[nodes] = $4
      up[nodes] = depth > 0 ? node[depth - 1] : ""
    }
    $2 ~ /^ 1/ {
      depth++
      begin()
      if ($4 in reason && !(real_of[up[nodes]] in reason))
        crossing[++crossings] = nodes
      next
    }
    $2 ~ /^ 2/ {
      line[node[depth]] = $1 - 1
      depth--
    }
    # A marker of the file that goes on, or of another at the depth of the main file, such as <command-line>.
    real_of[node[depth]] != $4 {
      begin()
    }
    END {
      for (i = 1; i <= crossings; i++) {
        n = crossing[i]
        parent = up[n]
        through = ""
        for (step = parent; up[step] != "" && name[up[step]] != ""; step = up[step])
          through = name[up[step]] ":" line[step] " includes " name[step] (through == "" ? "" : ", and " through)
        # Only an option of the compiler, as -include, opens a file from no file: the source of the object stands for it.
        if (name[parent] == "")
          print source " includes " name[n] " by an option of its command line, " reason[real_of[n]] "\t" > found
        else
          print name[parent] ":" line[n] " includes " name[n] ", " reason[real_of[n]] "\t" through > found
      }
    }
  ' "$work/wanted.$n" -
}
export -f includes walk
export ninja work root build classify

# The second pass reads each faulty object again, several at once.
sort -t $'\t' -k1,1 "$work/faulty" | awk -F '\t' -v work="$work" '
  $1 != object { object = $1; print ++n "\t" object }
  { print $2 "\t" $3 "\t" $4 > (work "/wanted." n) }
' | xargs -r -d '\n' -n 1 -P "${JOBS:-$(nproc)}" bash -c 'walk "$1"' walk
find "$work" -name 'found.*' -exec cat {} + >"$work/found"

# Each include once, by the shortest way to it, and every message in the order of the files.
awk -F '\t' '
  FILENAME == ARGV[1] {
    if (!($1 in through) || length($2) < length(through[$1]))
      through[$1] = $2
    next
  }
  { through[$0] = "" }
  END {
    for (message in through)
      print message (through[message] == "" ? "" : "\001    as " through[message])
  }
' "$work/found" "$work/said" | LC_ALL=C sort | tr '\001' '\n' >"$work/messages"

if [[ -s $work/messages ]]; then
  cat "$work/messages" >&2
  if grep -q ', in a layer above ' "$work/messages"; then
    echo "Layers: a target opens the headers, and uses the code, of its own layer and of those below it, in the order" \
      "of TINDREL_LAYERS (cmake/layer_order.cmake). Move the code that the lower layer needs down into it, or let" \
      "the higher layer call the lower one through an interface that the lower one declares, as the Upward interfaces" \
      "do, or through an event of the event hub (EventManager)." >&2
  fi
  if grep -q ' does not link$' "$work/messages"; then
    echo "Layers: besides its own, a target opens the headers, and uses the code, of the folders whose targets it" \
      "links, where the order lets it link them." >&2
  fi
  if grep -q 'lies in no layer.s folder\|lies in the build folder' "$work/messages"; then
    echo "Layers: a header of the project lies in the folder of its layer, and is included from there." >&2
  fi
  exit 1
fi
((status == 0)) || exit "$status"
echo "Layers: $(cat "$work/said.count"), each of a folder that its target links"
