# A short sword cuts the air.
length 0.25
level -13 at 0.2

noise  0     0.23    0  band=900,3000,1100 q=3 env=swell
noise  0.04  0.14  -11  band=5500,4000 q=7 env=swell
