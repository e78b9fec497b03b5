# Writes the local time of day into the header named by -Dheader, as
# #define BUILD_TIME "hh:mm:ss". The file is rewritten only when its text
# changes, so that the program is recompiled only then.
string(TIMESTAMP now "%H:%M:%S")
file(CONFIGURE OUTPUT "${header}" CONTENT "#define BUILD_TIME \"${now}\"\n")
