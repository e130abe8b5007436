CQelTSTrigger
{
    tid = "505";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActOPCam
            {
                fname = ;
            }
        }
    }
}
