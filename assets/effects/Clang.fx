# An iron frame jerks to a stop. Played from 10 and from 50 ms.
length 0.75
from 0.01
level -12 at 0.25
room 25

metal  0      0.7    0  pitch=345
noise  0      0.05  -4  band=2400
skin   0      0.16  -4  pitch=150,105
metal  0.042  0.4   -6  pitch=610
