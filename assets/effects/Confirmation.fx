# A seal stamped down, and two notes of assent.
length 0.6
level -12 at 0.7
room 25

skin     0     0.12  -3  pitch=170,120
noise    0     0.04  -9  band=1500
marimba  0.03  0.55   0  beat=0.11 play=A[d^f]
