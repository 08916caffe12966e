# Iron jaws snap shut.
length 0.45
from 0.125
level -8 at 0.4
punch 8

metal  0     0.04   -7  pitch=1700
noise  0.02  0.06    0  high=1500
metal  0.02  0.3     0  pitch=560
skin   0.02  0.12   -3  pitch=200,100
coin   0.1   0.07  -13  pitch=2100 times=4 every=0.05 vary=3 fade=2
