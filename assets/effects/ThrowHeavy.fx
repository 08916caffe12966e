# Something heavy heaved through the air. Played from 0 and 50 ms.
length 0.42
level -10 at 0.6

noise  0     0.4   0  band=260,900,520,260 q=2.5 env=swell
noise  0.04  0.3  -9  band=1400,2200,900 q=2 env=swell flutter=17,0.7
