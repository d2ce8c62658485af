SETS nt        /K1,I1,V1,U1,R1,total /; 
SETS n1(nt)    /K1,I1,V1,U1,R1,total /; 
SETS i(n1) supplies /  
I1
 /; 
SETS r(n1) users    /  
U1
 /; 
SETS rl(n1) mouth    /  
R1
 /; 
SETS k(n1) simple+control/  
K1
 /; 
SETS c(n1) control and supplies 
                    /  
I1
 /; 
SETS V(n1) lakes       
                    /  
V1
 /; 
PARAMETERS  V_BEG(N1)
                   /  
V1       95.50
 /; 
PARAMETERS  V_BEG_s(N1)
                   /  
V1      1.2500
 /; 
SETS duga          /  
V1_I1
K1_V1
U1_K1
R1_K1
outside /; 
Alias(duga,duga2);
Set  conec_du(duga,N1)/
V1_I1.V1
K1_V1.K1
U1_K1.U1
R1_K1.R1
/;
Set  conec_ud(N1,duga)/
I1.V1_I1
V1.K1_V1
K1.U1_K1
K1.R1_K1
/;
set DUGA1(DUGA);                                         
LOOP(N1,DUGA1(duga)$(conec_DU(duga,N1) and C(n1))=yes;); 
Set  conec_udp1(N1,duga) /total.outside/ ;                             
Set  conec_UDP2(duga,N1) /outside.TOTAL/ ;                             
Set  conec_UDP3(DUGA)  ;                                               
Set  conec_UDP(N1,DUGA)  ;    
conec_udp1(N1,duga)=yes$(conec_ud(N1,duga) and v(n1));                 
conec_udp2(duga,N1)=yes$(conec_du(duga,N1) and c(n1));                 
conec_udp(N1,duga)=yes$(conec_UDP2(duga,N1) OR conec_udp1(N1,duga)) ;  
PARAMETER FFF(N1,DUGA),FUF(DUGA);                                      
FFF(N1,DUGA)=0;                                                        
FFF(N1,DUGA)=1$conec_udp(N1,duga);                                     
FUF(DUGA)=SUM(N1,FFF(N1,DUGA));                                        
LOOP(DUGA, IF (FUF(DUGA)>1, conec_UDP3(DUGA)=YES););                   
parameter p1,p2,p3,p4,P5;
$INCLUDE '<W>DIGITS.IN';
SETS s(n1)           /  
K1
 /; 
SETS mt        /M1,M2,M3,total /; 
SETS m(mt)    /M1,M2,M3 /; 
PARAMETERS    en_up(n1)   /  V1 180.0000 /; 
PARAMETERS    en_lo(n1)   /  V1  12.0000 /; 
PARAMETERS    H_0(n1)     /  V1 310.0000 /; 
PARAMETERS    kpda(n1)    /  V1   0.1000 /; 
PARAMETERS    kpdb(n1)    /  V1   0.3000 /; 
PARAMETERS    kpdc(n1)    /  V1   0.5000 /; 
PARAMETERS    k_nba(n1)   /  V1   0.2000 /; 
PARAMETERS    k_nbb(n1)   /  V1   0.4000 /; 
PARAMETERS    k_nbc(n1)   /  V1   0.6000 /; 
     
PARAMETERS    a11(n1)        /  V1   1.6000 /; 
PARAMETERS    b11(n1)        /  V1   0.0300 /; 
PARAMETERS aa(n1);
PARAMETERS bb(n1);
   bb(n1)$(a11(n1)):=((a11(n1)-1)/a11(n1))$(a11(n1));              
   aa(n1)$(a11(n1)):=(a11(n1)*b11(n1)/(b11(n1)**bb(n1)))$(a11(n1));
*  a33:=(a11-1)/a11; b33:=a11*b11/(exp(a33*ln(b11)));              
     
     
PARAMETERS cc(n1)  ;
PARAMETERS dd(n1)  ;
 cc(n1)$(a11(n1)):=(1/b11(n1))**(1/a11(n1) );   
 dd(n1)$(a11(n1)):=1/a11(n1);                   
PARAMETERS    hh(n1)        /  V1 310.0000 /; 
PARAMETERS   kpd(n1)        /  V1   0.8000 /; 
PARAMETERS    ee(m)         /  m1   0.1000,m2   0.2000,m3   0.3000 /; 
PARAMETERS  time(m)         /  m1   0.8640,m2   0.8640,m3   0.9504 /; 
PARAMETERS   ret(n1)        /  U1   0.2500 /; 
PARAMETERS   reb(n1)        /  U1   0.1000 /; 
scalar cek /10/; 
table supl(n1,m) 
              m1        m2        m3         
i1          4.320     5.184     6.653  
 ;
table supls(n1,m) 
              m1        m2        m3         
i1          0.450     0.550     0.650  
 ;
*supls(n1,m)=supl(n1,m)*supls(n1,m);
table reqr(n1,m) 
              m1        m2        m3         
u1          1.728     2.160     2.851  
 ;
table reqrs(n1,m) 
              m1        m2        m3         
u1          0.700     0.800     0.900  
 ;
table reqm(n1,m) 
              m1        m2        m3         
r1         13.000    10.000   -12.500  
 ;
PARAMETER BACK(N1,M);  BACK(N1,M)=1;                      
LOOP(N1,LOOP(M,IF (reqm(n1,m)<0,BACK(N1,M)=-1);););       
REQM(N1,M)=ABS(REQM(N1,M));                            
      reqm(n1,m) = reqm(n1,m)*1000;
      reqr(n1,m) = reqr(n1,m)+reqm(n1,m);
$INCLUDE '<W>equatios';
