# A chain runs over a pulley as a panel comes down.
length 0.55
from 0.7
level -11 at 0.5
punch 8

metal    0  0.09   0  pitch=1350 times=14 every=0.028 scatter=0.02 vary=5 fade=0.7
crackle  0  0.45  -6  band=4200 density=260 env=fall
wood     0  0.04  -7  pitch=240 times=7 every=0.055 fade=1.5
