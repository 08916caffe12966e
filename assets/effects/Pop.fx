# A cork.
length 0.13
level -9 at 0.5

sine   0  0.08   0  pitch=260,700,1050
noise  0  0.02  -6  band=1700 q=2
wood   0  0.06  -9  pitch=520
