# A staff's bolt bursts. Played from 0 and 20 ms.
length 0.5
from 0.02
level -9 at 0.62
room 35

sine   0     0.3     0  pitch=1500,520,300,240 fm=1.41,2.2
noise  0     0.25   -2  band=4200,900 q=2
skin   0     0.16   -3  pitch=170,80
glass  0.05  0.15  -11  pitch=3300 times=4 every=0.05 vary=5 fade=2
