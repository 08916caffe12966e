# The Engineer squawks an alarm and rings his bell.
length 0.75
from 0.08
level -11 at 0.65

voice  0  0.2    0  say=oi pitch=330,480,520 size=0.78 flutter=60,0.4 env=arch times=2 every=0.23 step=3
coin   0  0.14  -8  pitch=1560 times=10 every=0.055 fade=0.7
