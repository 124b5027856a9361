# Doxygen input filter: the headers keep the project's plain // comments,
# and this turns them into documentation as Doxygen reads them. The comment
# at the top of a header describes the file; a comment on lines of its own
# describes what follows; a comment after code on the same line describes
# that code (an enum value, a field). Closing braces keep their remarks,
# and comments written for Doxygen already (///) pass as they are.
BEGIN { in_head = 1 }
/^[ \t]*\/\/\// { in_head = 0; print; next }
in_head && /^#pragma/ { print; next }
in_head && /^[ \t]*\/\/ ?/ {
  if (!file_started) { print "/// \\file"; file_started = 1 }
  sub(/\/\/ ?/, "/// "); print; next
}
{ in_head = 0 }
/^[ \t]*\/\/ ?/ { sub(/\/\/ ?/, "/// "); print; next }
/^[ \t]*}/ { print; next }
/[^ \t\/][ \t]+\/\/ / { sub(/[ \t]+\/\/ /, "  ///< "); print; next }
{ print }
