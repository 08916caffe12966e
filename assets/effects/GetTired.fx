# The hero runs out of puff.
length 0.8
level -15 at 0.3

voice  0     0.16  -3  say=ha pitch=260,240 size=0.9 breath=0.6 env=arch
voice  0.22  0.52   0  say=fyuuh pitch=340,320,230,180 size=0.9 breath=0.35 env=arch
