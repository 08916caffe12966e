# Gloves clap onto a bar.
length 0.24
from 0.045
level -12 at 0.5
punch 8

noise  0     0.05    0  band=1400 times=2 every=0.035 fade=3
wood   0     0.1    -3  pitch=230
saw    0.06  0.14  -11  pitch=110,170 band=1500 q=6 env=arch
