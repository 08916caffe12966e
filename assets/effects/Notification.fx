# A two-tone hand bell.
length 0.7
level -10 at 0.8
room 25

bell  0    0.4    -2  pitch=B5
bell  0.1  0.58    0  pitch=E6
wood  0    0.04  -12  pitch=1900 times=2 every=0.1
