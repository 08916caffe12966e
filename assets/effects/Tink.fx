# A tiny bead lands and bounces.
length 0.6
level -13 at 1.4
room 35

glass  0     0.35    0  pitch=3150
glass  0.16  0.2    -7  pitch=3170 times=3 every=0.085 fade=5
noise  0     0.01  -10  high=5000
