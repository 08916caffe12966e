# A latch, a creaking lid and a gleam inside.
length 0.95
level -8 at 0.6
room 25

metal  0     0.07  -3  pitch=760
saw    0.04  0.3   -3  pitch=48,75,64,125 band=800,1400 q=7 env=arch gust=40,0.5
wood   0.33  0.16   0  pitch=175
bell   0.3   0.45  -9  pitch=D6 times=4 every=0.06 step=5 fade=1
