# The springs throw the hero out of a pit.
length 0.75
level -10 at 0.4

saw    0  0.7    0  pitch=95,190,240,270 vibrato=17,2.5 band=500,1500,1100 q=3 env=puff
sine   0  0.6   -4  pitch=190,380,480,520 vibrato=17,2.5
metal  0  0.12  -8  pitch=520
