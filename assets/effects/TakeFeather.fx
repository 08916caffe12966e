# A puff of air and a whistle rising.
length 0.45
level -12 at 0.7
room 30

noise  0     0.25  -4  band=1800,5000 q=2 env=swell
sine   0     0.3    0  pitch=A5,B5,E6,Fs6 vibrato=14,0.35 fm=2,0.3 env=puff
glass  0.12  0.28  -7  pitch=B6
