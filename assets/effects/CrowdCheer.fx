# A village cheers, claps and whistles.
length 3
level -10 at 0.5
room 65

voice    0    1.7     0  say=huraaeei pitch=190,270,290,270,210 env=arch vibrato=6,0.4 breath=0.25 times=7 every=0.05 scatter=0.25 vary=5
voice    0.1  1.3    -3  say=yeeaa pitch=360,480,470,380 size=0.85 env=arch breath=0.25 times=5 every=0.22 scatter=0.2 vary=4 fade=1
noise    0    2.8    -5  band=1100 env=0,1,1,0.8,0.5,0.25,0
crackle  0.2  2.7    -3  band=1700 density=110 env=arch
sine     0.6  0.45  -12  pitch=1700,2700,2800,2100 env=arch times=2 every=0.7 step=2
