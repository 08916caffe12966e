# A great blade sweeps round. Played from 0 and 75 ms.
length 0.55
level -10 at 0.5

noise  0     0.52   0  band=240,620,1500,560,260 q=3 env=swell
noise  0.08  0.34  -8  band=2200,4200,1600 q=6 env=swell
noise  0     0.45  -7  low=200 env=swell
