# A sharp breath at a near miss.
length 0.38
level -13 at 0.8

voice  0     0.2    -2  say=hha pitch=300,380 size=0.9 breath=0.7 env=0,0.6,1,0.8
voice  0.15  0.18    0  say=oa pitch=350,460,480 size=0.9 breath=0.3 env=arch
noise  0     0.2   -10  band=900,2600 q=2 env=swell
