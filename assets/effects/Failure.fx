# A deflating horn: a life lost.
length 0.7
level -12 at 1.6

saw   0     0.2   -1  pitch=233,228 low=500,1700,600 q=3 env=arch
saw   0.22  0.45   0  pitch=196,190,170,140 low=500,1600,800,350 q=3 env=arch vibrato=9,0.4
skin  0     0.15  -8  pitch=120,80
