# A staff's bolt flares upwards; also the Wizard's beam. Played from 0 and 20 ms.
length 0.55
from 0.02
level -7 at 1
room 35

saw    0     0.38    0  pitch=190,560,820 vibrato=34,1.6 band=900,3400 q=2
noise  0     0.3    -3  band=1500,6500 q=3
skin   0     0.18   -3  pitch=140,70
bell   0.06  0.4   -11  pitch=Gs6
